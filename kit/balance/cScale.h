// The balance, which shows whether an answer is too small, too big or right. At rest it leans as
// for one that is too small.
#pragma once

#include "platform/display/Clip.h"

namespace pebblewick {

class cScale : public Clip {
 public:
  /// Stands level and still until the first move.
  explicit cScale(Scene& scene);

  /// From level to rest.
  void settle();
  /// Each of these two moves the balance only while it stands still in the other's pose.
  void showTooBig();
  void showTooSmall();
  /// From any pose or move.
  void level();

  /// The balance has come level.
  Signal<> gotoNext;
};

}  // namespace pebblewick

// Makes one pointer out of a mouse and any number of fingers.
#pragma once

#include <cstdint>

#include "platform/Runtime.h"

namespace pebblewick {

/// The first contact down is the pointer, and the others are ignored until it lifts. But one that
/// only rests on the screen, holding nothing, is taken for a palm and gives way to the next.
class Contacts {
 public:
  using Id = std::int64_t;
  static constexpr Id kMouse = INT64_MIN;

  explicit Contacts(Runtime& runtime) : runtime_(runtime) {}

  /// Points are in stage coordinates, and may lie outside the stage.
  void down(Id id, Point at);
  void moved(Id id, Point at);
  void up(Id id, Point at);
  void mouseLeft();

 private:
  bool leaderRests() const;

  Runtime& runtime_;
  Id leader_ = kMouse;
  Point downAt_;
  Duration downTime_{};
  bool travelled_ = false;
};

}  // namespace pebblewick

// The pebble who rides the bricks, and gets from one to the next by throwing a line to it.
#pragma once

#include "cBrick.h"

namespace pebblewick::pattern3 {

/// The player, its line and all that it stands on have the same parent.
class cPlayer : public Clip {
 public:
  /// `owner` owns the pulls.
  cPlayer(Scene& scene, const Owner& owner);

  void standOn(const cBlock& ground);
  void moveArm(Point onStage);

  /// Both bricks hold still: the one that is left until the line has caught, and `target` until the
  /// player has landed.
  void swingTo(cBrick& target);
  /// One tick of the swing, if one is under way.
  void stepSwing();

  /// The brick stood on or swung to; null on the starting block.
  cBrick* brick() const { return present; }
  bool swinging() const { return destSet != Swing::None; }
  bool riding() const { return present && !present->moving; }

  /// Shows during a swing.
  Clip line;
  /// The swing is over and its line is gone.
  Signal<> arrived;

 private:
  enum class Swing { None, Requested, LineGrowing, Pulled };

  void throwLine();
  void growLine();
  void bounce();
  void awaitLanding();

  const Owner& pulls;
  double lineLength = 0;
  Swing destSet = Swing::None;
  cBrick* present = nullptr;
  cBrick* prevBrick = nullptr;
};

}  // namespace pebblewick::pattern3

// A string that hangs from the clip's origin, with a labelled piece of food at its end.
#pragma once

#include "platform/display/Clip.h"

namespace pebblewick {

class cRope : public Clip {
 public:
  explicit cRope(Scene& scene) : Clip(scene, "cRope") {
    pointing = Pointing::Ignored;
    wrong.visible = false;
  }

  Clip& rope = clip("rope");
  Clip& food = clip("food");
  TextField& num = textField("num");
  Clip& wrong = clip("wrong");
  /// Set on the rope that was cut last, so that one stroke along it counts once.
  bool ropeCut = false;

  bool canBeCutBy(const Node& probe) const {
    return !ropeCut && food.visible && rope.overlaps(probe);
  }

  /// Where the food starts its fall.
  Point dropPoint() const { return {x, y + rope.height() + food.height() / 2}; }

  /// The string springs up, without its food.
  void snap() {
    rope.setHeight(rope.height() * kSnappedLength);
    y = kSnappedY;
    food.visible = false;
  }

  /// Makes the rope whole for a new question. The clip stays where it is.
  void reset() {
    rope.setHeight(ropeHeight);
    rope.y = ropeHeight / 2;
    food.visible = true;
  }

 private:
  static constexpr double kSnappedLength = 0.7;
  static constexpr double kSnappedY = -10;

  double ropeHeight = std::trunc(rope.height());
};

}  // namespace pebblewick

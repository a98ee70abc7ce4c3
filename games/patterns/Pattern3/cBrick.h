// The numbered things that the player stands on: the starting block and the bobbing bricks.
#pragma once

#include "kit/widgets/fitLabel.h"
#include "platform/Scene.h"
#include "platform/display/Clip.h"

namespace pebblewick::pattern3 {

class cBlock : public Clip {
 public:
  cBlock(Scene& scene, int shown, std::string_view symbol = "cBlock")
      : Clip(scene, symbol), number(shown) {
    TextField& val = textField("val");
    val.setText(number);
    fitLabel(val, kLabelRoom);
  }

  const int number;

 private:
  static constexpr double kLabelRoom = 60;
};

class cBrick : public cBlock {
 public:
  cBrick(Scene& scene, int shown)
      : cBlock(scene, shown, "cBrick"), brickSpeed(scene.random().next() > 0.5 ? -1 : 1) {}

  /// Moves a pixel, and turns back when that has brought it within `margin` of the stage's top or
  /// bottom.
  void bob(double margin) {
    if (moving) return;
    y += brickSpeed;
    if (y < margin) brickSpeed = 1;
    if (y > kStage.height - margin) brickSpeed = -1;
  }

  void showCounted() { gotoAndStop(2); }

  /// Whether the player is moving to or from this brick, which holds still meanwhile.
  bool moving = false;

 private:
  int brickSpeed;
};

}  // namespace pebblewick::pattern3

// A card worth 1, 10 or 100. Back on its stack it flips over, as if it were the next one.
#pragma once

#include "platform/Scene.h"
#include "platform/display/Clip.h"

namespace pebblewick::numbers4 {

class cCard : public Clip {
 public:
  cCard(Scene& scene, int value) : Clip(scene, "cCard"), num(value) {
    textField("val").setText(value);
    clip("picture").gotoAndStop("of" + std::to_string(value));
    everyFrame(scene, [this] {
      if (turn) turnTo(*turn + kTurnPerFrame);
    });
  }

  int worth() const { return num; }
  bool animating() const { return turn.has_value(); }
  void animate() { turnTo(0); }

 private:
  static constexpr int kTurnPerFrame = 25;

  void turnTo(int degrees) {
    // The face comes round from the other side, so that its digits are never seen mirrored. Off the
    // stage's middle, perspective shows the back a little longer.
    rotationY = degrees < 90 ? degrees : std::min(degrees - 180, 0);
    const bool faceDown = degrees < 90 || toStage({1, 0}).x < toStage({0, 0}).x;
    child("backG").visible = faceDown;
    child("val").visible = !faceDown;
    turn = degrees < 180 ? std::optional(degrees) : std::nullopt;
  }

  int num;
  /// How far the flip has come, while there is one.
  std::optional<int> turn;
};

}  // namespace pebblewick::numbers4

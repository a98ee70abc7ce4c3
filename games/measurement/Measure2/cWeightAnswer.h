// The box in which the typed mass shows. After a right answer it fades away.
#pragma once

#include "platform/display/Clip.h"

namespace pebblewick::measure2 {

class cWeightAnswer : public Clip {
 public:
  explicit cWeightAnswer(Scene& scene) : Clip(scene, "cWeightAnswer") {
    visible = wrong.visible = false;
  }

  void showEmpty() {
    kg.setText("");
    visible = true;
  }

  void hide() {
    visible = false;
    alpha = 1;
    fadeTicksLeft = 0;
  }

  void startFade() { fadeTicksLeft = kFadeTicks; }

  /// Takes a fade that is under way one step further.
  void tick() {
    if (fadeTicksLeft == 0) return;
    alpha -= kFadeStep;
    if (--fadeTicksLeft == 0) hide();
  }

  TextField& kg = textField("kg");
  /// The cross.
  Node& wrong = child("wrong");

 private:
  static constexpr int kFadeTicks = 18;
  static constexpr double kFadeStep = 0.05;

  int fadeTicksLeft = 0;
};

}  // namespace pebblewick::measure2

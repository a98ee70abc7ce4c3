/*
 * Shows the frame for the ending, plays the entrance, and then turns taps on its two buttons into
 * signals.
 */
#include "kit/frame/EndPanel.h"

#include "platform/Scene.h"
#include "platform/time/Tween.h"

namespace pebblewick {

EndPanel::EndPanel(Scene& scene, const Setup& setup) : Clip(scene, setup.symbol) {
  name = "endMsg";
  gotoAndStop(setup.frame.number);

  const auto arm = [this, &scene, &playAgain = child(setup.playAgainButton)] {
    playAgain.onTap(scene, [this] { playAgainTapped.emit(); });
    child("actExit").onTap(scene, [this] { leaveTapped.emit(); });
    arrived.emit();
  };
  // Without an entrance, arrived is emitted inside the constructor, before a caller can connect to
  // it. Otherwise the buttons stay dead until the animation ends.
  if (!setup.entrance) {
    arm();
    return;
  }
  setScale(setup.entrance->fromScale);
  animate(scene, 2s, Ease::StrongOut)
      .to(scaleX, setup.entrance->toScale)
      .to(scaleY, setup.entrance->toScale)
      .to(rotation, 360)
      .then(arm);
}

void EndPanel::showScores(int score, int best, const std::string& unit) {
  textField("score").setText(std::to_string(score) + unit);
  textField("highScore").setText(std::to_string(best) + unit);
}

}  // namespace pebblewick

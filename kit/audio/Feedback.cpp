/*
 * Plays an answer's jingle and, by chance, a voice along with it; lastVoice keeps the channel of
 * the latest voice, so that afterVoice can wait for it.
 */
#include "kit/audio/Feedback.h"

namespace pebblewick {

Feedback::Feedback(Game& owner)
    : game(owner),
      rightMusic(game.scene.sound("cRightMusic")),
      wrongMusic(game.scene.sound("cWrongMusic")) {}

void Feedback::right() {
  rightJingle();
  rightVoice();
}

void Feedback::wrong() {
  wrongJingle();
  wrongVoice();
}

Channel Feedback::rightVoice() {
  if (game.scene.random().next() >= 0.2) return {};
  // The flag turns only when a voice is due, so silent answers do not upset the alternation. It
  // starts false, so the first praise is wellDone.
  posPlayed = !posPlayed;
  return lastVoice = (posPlayed ? game.wellDone : game.youAreRight).play();
}

void Feedback::wrongVoice() {
  if (game.scene.random().next() <= 0.6) return;
  negPlayed = !negPlayed;
  lastVoice = (negPlayed ? game.tryAgain : game.wrongAnswer).play();
}

void Feedback::endPraise() {
  lastVoice = (game.scene.random().next() > 0.5 ? game.greatJob : game.veryGood).play();
}

void Feedback::afterVoice(const Owner& owner, Action action) {
  if (!lastVoice.playing()) return action();
  lastVoice.onEnd(owner, std::move(action));
}

}  // namespace pebblewick

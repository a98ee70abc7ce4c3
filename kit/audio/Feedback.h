// What the child hears after an answer: a jingle, and now and then a word of praise or comfort.
#pragma once

#include "shell/Game.h"

namespace pebblewick {

class Feedback {
 public:
  explicit Feedback(Game& owner);

  /// The jingle, and with it perhaps a voice.
  void right();
  void wrong();

  void rightJingle() { rightMusic.play(); }
  void wrongJingle() { wrongMusic.play(); }

  /// One time in five, "well done" and "you are right" by turns. Returns the voice's channel, which
  /// is not playing when nothing was said.
  Channel rightVoice();
  /// Two times in five, "try again" and "wrong answer" by turns.
  void wrongVoice();
  /// "Great job" or "very good".
  void endPraise();
  /// Runs `action` when the last voice said here has ended, or at once if none is sounding.
  void afterVoice(const Owner& owner, Action action);

 private:
  Game& game;
  Sound rightMusic;
  Sound wrongMusic;
  Channel lastVoice;
  bool posPlayed = false;
  bool negPlayed = false;
};

}  // namespace pebblewick

// Hit the Number: tap the board that shows the number that is written in words and spoken.
// Ten right in a row double the score. Twenty-five points win; three wrong taps end the game.
#pragma once

#include "cHammer.h"
#include "cMetalBoard.h"
#include "kit/frame/GameFrame.h"
#include "kit/play/Deck.h"
#include "kit/widgets/ScoreLine.h"
#include "kit/widgets/cTries.h"
#include "shell/cText.h"

namespace pebblewick::numbers1 {

class cMain : public GameFrame {
 public:
  explicit cMain(const Launch& launch);

  void init() override;

 private:
  /// Each is a frame of the end panel.
  enum class Ending { Lost = 1, Won };
  enum class Phase {
    /// Only now are taps judged.
    Asking,
    /// The hammer strikes and the boards fold.
    Striking,
    Pause,
  };

  void showNumbers();
  void boardClick(const PointerEvent& tap);
  void playRight(Point at);
  void playWrong(const cMetalBoard& board);
  void putBoardsBack();
  void showNextQuestion();
  void onTick();
  void blinkBanner();
  void gameOver(Ending ending);

  Deck<int> numbers{numbersFrom(0, kMaxRange)};
  Phase phase = Phase::Asking;
  /// The word of praise for the last right answer, if one was said.
  Channel praise;
  int num = 0;
  int score = 0;
  int streak = 0;
  int blinkTicks = 0;

  ScoreLine scoreText;
  TextField streakText;
  ScoreLine highscoreText;
  std::array<cMetalBoard, kBoardCount> boards{
      {{scene, "m1"}, {scene, "m2"}, {scene, "m3"}, {scene, "m4"}, {scene, "m5"}}};
  cText questionText;
  Clip wrongSign{scene, "cWrong"};
  Clip hole{scene, "cBulletHole"};
  cHammer hammer{scene, play};
  cTries tries{scene, {.lives = 3, .atRight = true}};
};

}  // namespace pebblewick::numbers1

// Skip Counting: choose a step, then tap the brick that comes next in the count, and the player
// swings over to it. The end of the row, five wrong taps or the clock end the game.
#pragma once

#include <deque>

#include "Row.h"
#include "cPlayer.h"
#include "kit/frame/GameFrame.h"
#include "kit/play/Demonstration.h"
#include "kit/widgets/Marks.h"
#include "kit/widgets/ScoreLine.h"
#include "kit/widgets/cTimer.h"
#include "kit/widgets/cTries.h"

namespace pebblewick::pattern3 {

class cMain : public GameFrame {
 public:
  explicit cMain(const Launch& launch);

  void init() override;

 private:
  /// Each is a frame of the end panel.
  enum class Ending { ShortOfMaxRange = 1, LivesOut, ReachedMaxRange };

  void onSkipBtnClick(Step step);
  void loadItems();
  void addBricks();
  void onBrickClick(cBrick& brick);
  void onTick();
  void ride();
  void scroll();
  void gameOver();
  void goBack() override;

  int skipBY = 0;
  int startingNum = 0;
  int nextNum = 0;
  int score = 0;
  /// Whether the view is scrolling, and how many scrolls have begun.
  bool moveContainer = false;
  int moveCount = 0;

  Node choiceScreen;
  /// The world, which scrolls under the labels, the bees and the clock.
  Node gameContainer;
  std::deque<cBrick> bricks;
  cPlayer player{scene, play};
  Marks marks{scene};
  cHand hand{scene};
  TextField msgText;
  ScoreLine scoreText;
  cTries tries{scene, {.lives = 5}};
  cTimer timerVisual;
};

}  // namespace pebblewick::pattern3

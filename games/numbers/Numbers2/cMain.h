// Compare Numbers: drag the sign between two numbers, or the two numbers around a sign.
// Thirty right answers win; five wrong ones or three minutes end the game.
#pragma once

#include "Problem.h"
#include "cNumbers.h"
#include "kit/frame/GameFrame.h"
#include "kit/play/CardDrag.h"
#include "kit/play/Demonstration.h"
#include "kit/widgets/Marks.h"
#include "kit/widgets/ScoreLine.h"
#include "kit/widgets/cTimer.h"
#include "kit/widgets/cTries.h"

namespace pebblewick::numbers2 {

class cMain : public GameFrame {
 public:
  explicit cMain(const Launch& launch);

  void init() override;

 private:
  /// Each is a frame of the end panel.
  enum class Ending { TimeUp = 1, LivesOut, Won };

  void loadItems();
  void decideNumbers();
  void instruct(std::string_view words, std::string_view voice, bool spoken);
  void onDrop(cNumbers& tile);
  void dropSign(const cNumbers& tile);
  void dropNumber(const cNumbers& tile, cNumbers& slot, cNumbers& otherSlot);
  bool holds(const std::string& sign) const;
  void playRight();
  void playWrong();
  void onTick();
  void gameOver(Ending ending);

  void addTutorial();
  void demonstrate(cNumbers& tile, cNumbers& slot, const Action& afterwards);

  /// None before the first problem.
  std::optional<Problem::Type> type;
  int score = 0;
  /// The tick at which the next problem comes, once this one is solved.
  std::optional<int> nextProb;
  /// The word of praise for the last right answer, if one was said.
  Channel praise;
  bool tutorialMode = false;

  cNumbers num1{scene, "num1"};
  cNumbers op{scene, "op"};
  cNumbers num2{scene, "num2"};
  std::array<cNumbers, 3> answers{{{scene, "ans1"}, {scene, "ans2"}, {scene, "ans3"}}};
  CardDrag<cNumbers> drag;
  ScoreLine scoreTxt;
  TextField msg;
  Marks marks{scene};
  cTries tries{scene, {.lives = 5}};
  cTimer timerVisual;
  cHand hand{scene};
  cArrow arrow{scene};
};

}  // namespace pebblewick::numbers2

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
  /// The place of an answer tile among the three, which is its place in the problem.
  std::size_t choiceOf(const cNumbers& tile) const;
  void dropSign(const std::string& sign);
  void dropNumber(int number, std::optional<int>& side, std::optional<int>& otherSide);
  void showRow();
  /// Whether the row's numbers, with that sign between them, are true.
  bool holds(const std::string& sign) const;
  void playRight();
  void playWrong();
  void onTick();
  void gameOver(Ending ending);

  void addTutorial();
  void demonstrate(cNumbers& tile, const cNumbers& slot, const Action& place);

  /// None before the first problem.
  std::optional<Problem> problem;
  /// The numbers that stand left and right of the sign: the problem's, or those that the child has
  /// brought so far.
  std::optional<int> left;
  std::optional<int> right;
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

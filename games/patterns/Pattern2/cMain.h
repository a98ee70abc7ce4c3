// Missing Number: drag the cloud that fills the gap in a row of three numbers, as often as the
// clock allows. A wrong cloud costs nothing.
#pragma once

#include "Question.h"
#include "cNumbers.h"
#include "kit/frame/GameFrame.h"
#include "kit/play/CardDrag.h"
#include "kit/play/Demonstration.h"
#include "kit/widgets/Marks.h"
#include "kit/widgets/ScoreLine.h"
#include "kit/widgets/cTimer.h"

namespace pebblewick::pattern2 {

class cMain : public GameFrame {
 public:
  explicit cMain(const Launch& launch);

  void init() override;

 private:
  void loadItems();
  void loadNext();
  void demonstrate(cNumbers& answer);
  void onUp(cNumbers& option);
  void playRight(cNumbers& option);
  void playWrong(const cNumbers& option);
  void onTick();
  void onTimeUp();

  cNumbers& gap() { return nums[question.gap]; }

  /// The numbers that are still to be asked for.
  std::vector<int> numbers;
  Question question;
  int score = 0;
  bool tutorial = false;
  /// The question is answered, and the next is due at the next tick.
  bool proceed = false;

  std::array<cNumbers, kRowLength> nums{{{scene, "place"}, {scene, "place"}, {scene, "place"}}};
  std::array<cNumbers, kOptions> options{
      {{scene, "option"}, {scene, "option"}, {scene, "option"}, {scene, "option"}}};
  CardDrag<cNumbers> drag;
  TextField textF;
  ScoreLine scoreText;
  ScoreLine prevScoreText;
  cTimer timergraphic;
  Marks marks{scene};
  cHand hand{scene};
};

}  // namespace pebblewick::pattern2

// Measurement of Mass: take each picture off the belt, put it on the scale, and tap what it weighs.
// A wrong answer or a fallen picture costs a bee; the game ends with the last picture or bee.
#pragma once

#include "Belt.h"
#include "cObject.h"
#include "cScale.h"
#include "cWeightAnswer.h"
#include "kit/frame/GameFrame.h"
#include "kit/play/Demonstration.h"
#include "kit/widgets/NumberPad.h"
#include "kit/widgets/ScoreLine.h"
#include "kit/widgets/cTries.h"

namespace pebblewick::measure2 {

class cMain : public GameFrame {
 public:
  explicit cMain(const Launch& launch);

  void init() override;

 private:
  /// Each is a frame of the end panel.
  enum class Ending { LivesOut = 1, NoneLeft };

  void loadItems();
  void lineUpObjects();
  void startRoller();
  void onPause();
  /// False during the demonstration, in a pause, in the background and after the end.
  bool playing() const { return timer.ticking(); }

  void onTick();
  void carryObjects();
  void lowerFallingObjects();
  void letFall(cObject& object);

  void onDown(cObject& object);
  void onUp();
  void weigh(cObject& object);
  void showAnswerField();
  void onAnswerChange(char digit);
  void playRight();
  void playWrong();
  void resetScale();
  void loseLife();
  void gameOver(Ending ending);

  void startTutorial();
  void demonstrateAnswer();

  /// The pictures on the belt, in the hand or on the pan, the leading one first.
  std::vector<cObject*> objects;
  std::vector<cObject*> fallingObjects;
  cObject* draggedObj = nullptr;
  cObject* objectOnScale = nullptr;
  int score = 0;

  TextField heading;
  ScoreLine scoreText;
  Clip playPanel{scene, "cInst"};
  cScale dial{scene, play};
  NumberPad keyPad{scene, "cKeyPad"};
  Belt belt{scene};
  Clip pauseBtn{scene, "cPause"};
  cWeightAnswer answerBox{scene};
  cTries tries{scene, {.lives = 5}};
  cHand hand{scene};
  Owner tutorial = play.child();
};

}  // namespace pebblewick::measure2

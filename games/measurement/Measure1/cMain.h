// Measure Length: drag the ruler's zero to the start of a picture, then tap how long it is.
// Measuring all 24 pictures wins; five wrong answers end the game.
#pragma once

#include "cLength.h"
#include "kit/frame/GameFrame.h"
#include "kit/play/CardDrag.h"
#include "kit/play/Demonstration.h"
#include "kit/widgets/Marks.h"
#include "kit/widgets/NumberPad.h"
#include "kit/widgets/ScoreLine.h"
#include "kit/widgets/cTries.h"

namespace pebblewick::measure1 {

class cMain : public GameFrame {
 public:
  explicit cMain(const Launch& launch);

  void init() override;

 private:
  /// Each is a frame of the end panel.
  enum class Ending { LivesOut = 1, AllMeasured };

  void startPlay();
  void showObject();
  void onDrop();
  Point placeUnderPicture() const;
  void askForLength();
  void onAnswer(const std::string& typed);
  void playRight();
  void playWrong();
  void nextObject();
  void gameOver(Ending ending);

  void startTutorial();
  void demonstrateKey(std::size_t place);

  /// The pictures that are still to come, and the one on show.
  std::vector<cLength*> objects;
  cLength* picture = nullptr;
  int score = 0;
  /// Whether the picture stands still and it is the child's turn.
  bool measuring = false;

  Clip startPanel{scene, "cTut"};
  ScoreLine scoreText;
  /// Keeps the ruler beneath the pictures while it is dragged.
  Node rulerLayer;
  Clip ruler{scene, "cRuler"};
  CardDrag<Clip> drag;
  Clip marker{scene, "cLine"};
  Clip answerLine{scene, "cAnswerLine"};
  TextField& answer = answerLine.textField("answer");
  NumberPad keypad{scene, "cKeypad"};
  Marks marks{scene};
  cTries tries{scene, {.lives = 5}};
  cHand hand{scene};
};

}  // namespace pebblewick::measure1

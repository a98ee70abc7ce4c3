// The picture-balance game: drag the card that answers two boxes of pictures into the square beside
// the balance. Each of the sixteen questions stays until it is answered, and mistakes cost nothing.
#pragma once

#include "kit/balance/BalanceQuestions.h"
#include "kit/balance/cScale.h"
#include "kit/counting/PictureBox.h"
#include "kit/counting/cObject.h"
#include "kit/frame/GameFrame.h"
#include "kit/play/CardDrag.h"
#include "kit/play/Demonstration.h"
#include "kit/widgets/Marks.h"
#include "kit/widgets/ScoreLine.h"
#include "shell/cText.h"

namespace pebblewick {

class PictureBalance : public GameFrame {
 public:
  void init() override;

 protected:
  PictureBalance(const Launch& launch, const BalanceOperation& given);

 private:
  void loadItems();
  void loadObjects();
  void slideBoxesTo(double topX, double bottomX, Action afterwards);
  void onArrival();
  void demonstrate();
  void onDrop(cText& card);
  void accept(cText& card);
  void sendCardsHome();
  void showAnswering(bool shown);
  void onNext();
  void gameOver();

  Point dropPoint() const;

  BalanceOperation operation;
  BalanceQuestions questions;
  int result = 0;
  int score = 0;
  bool tutorialMode = false;
  bool takesCards = false;

  Node container;
  TextField textF;
  ScoreLine scoreText;
  TextField group1;
  cObject objects{scene};
  /// The top box and the bottom box.
  PictureBox sprite1{"sprite1"};
  PictureBox sprite2{"sprite2"};
  cScale scale{scene};
  Shape answer;
  std::array<cText, 4> choices;
  CardDrag<cText> drag;
  Marks marks{scene};
  cHand hand{scene};
};

}  // namespace pebblewick

// Form the Number: build a number from cards of 1, 10 and 100, each dropped on the box of its
// place. Three cards too many, or three minutes, end the game.
#pragma once

#include "cBox.h"
#include "cCard.h"
#include "kit/frame/GameFrame.h"
#include "kit/play/CardDrag.h"
#include "kit/play/Demonstration.h"
#include "kit/widgets/ScoreLine.h"
#include "kit/widgets/cTimer.h"
#include "kit/widgets/cTries.h"

namespace pebblewick::numbers4 {

class cMain : public GameFrame {
 public:
  explicit cMain(const Launch& launch);

  void init() override;

 private:
  /// Each is a frame of the end panel.
  enum class Ending { TimeUp = 1, LivesOut, BestMatched };

  struct Place {
    Place(Scene& scene, std::string_view label, int value)
        : box(scene, label, value), deck(scene, "cDeck"), card(scene, value) {}

    cBox box;
    Clip deck;
    cCard card;
  };

  void loadItems();
  void addPlaces();
  void drawNumber();
  void addTutorial();
  void onDrop(cCard& card);
  cBox* boxUnder(const cCard& card);
  void judge(const cCard& card, cBox& box);
  void onTick();
  void fadeCross();
  bool formed() const;
  void playRight();
  void flyToken();
  void gameOver(Ending ending);

  int numberToForm = 0;
  int score = 0;

  Clip instructions{scene, "cInstructions"};
  Clip playBtn{scene, "cPlayBtn"};
  std::array<Place, 3> places{{{scene, "Ones", 1}, {scene, "Tens", 10}, {scene, "Hundred", 100}}};
  CardDrag<cCard> drag;
  TextField dispText;
  ScoreLine scoreText;
  ScoreLine hscoreText;
  Clip wrong{scene, "cWrong"};
  /// The token that flies to the score. No card can be taken while it shows.
  Clip scoreClip{scene, "cScoreClip"};
  cTimer timerV{scene, {.seconds = 180, .ticksPerStep = 100}};
  cTries tries{scene, {.lives = 3, .atRight = true}};
  cArrow arrow{scene};
};

}  // namespace pebblewick::numbers4

// Walk to School: toll gates stop Alex on his way, and the card with the right difference opens
// each. The fifteenth gate leads to school; three wrong cards or the clock end the walk early.
#pragma once

#include "Card.h"
#include "ColumnSum.h"
#include "kit/frame/GameFrame.h"
#include "kit/play/CardDrag.h"
#include "kit/play/Demonstration.h"
#include "kit/widgets/Marks.h"
#include "kit/widgets/cTimer.h"
#include "kit/widgets/cTries.h"

namespace pebblewick::add4 {

class cMain : public GameFrame {
 public:
  explicit cMain(const Launch& launch);

  void init() override;

 private:
  enum class Gate { Away, Approaching, Shut, Opening, Leaving };
  /// What a first play shows at the next gate.
  enum class Tutorial { Demonstration, Hint, None };
  /// Each is a frame of the end panel.
  enum class Ending { TimeUp = 1, LivesOut };

  void onPlay();
  void loadItems();
  void onTick();
  void moveGate();
  void haltAtGate();
  void setText();
  void chooseShapes();
  void onUp(Card& card);
  void playRight();
  void playWrong(const Card& card);
  void openGate();
  void onMove();
  void putGateAway();

  void demonstrate();
  void hint();

  void reachSchool();
  void gameOver(Ending ending);

  Card& answerCard() { return opts.front(); }

  Question question;
  int score = 0;
  int streak = 0;
  /// In metres.
  int dist = 0;
  /// Pixels that a gate slides in a tick.
  double speed = 10;
  int gatesMet = 0;
  Gate gateState = Gate::Away;
  /// While the walk stands at a gate, only the clock goes on.
  bool timerStopped = false;
  Tutorial tutMode = Tutorial::None;

  Owner intro = play.child();
  /// Owns what ends on reaching school, where `play` goes on for the balloons.
  Owner walk = play.child();

  Node container;
  Clip anim{scene, "cAnim"};
  Clip& road = anim.clip("road");
  Clip& player = anim.clip("player");
  Clip& gate = anim.clip("gate");
  Clip& plate = gate.clip("box");
  Clip map{scene, "cMapAnim"};
  TextField textF;
  ColumnSum qTextF{scene};
  TextField distText;
  Clip streakText{scene, "cStreak"};
  std::array<Card, 4> opts{Card(scene), Card(scene), Card(scene), Card(scene)};
  CardDrag<Card> drag;
  Marks marks{scene};
  cTries tries{scene, {.lives = 3}};
  cTimer timerVisual{scene, {.seconds = 180, .ticksPerStep = 90}};
  cHand mouseHand{scene, "cMouseHand"};
  cArrow arrow{scene};
};

}  // namespace pebblewick::add4

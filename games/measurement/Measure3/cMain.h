// Measure Capacity: open the tap, and close it when the beaker holds the amount that is asked for.
// Twenty right answers win; five wrong ones end the game.
#pragma once

#include "Amount.h"
#include "Beaker.h"
#include "kit/frame/GameFrame.h"
#include "kit/widgets/ScoreLine.h"
#include "kit/widgets/cTries.h"

namespace pebblewick::measure3 {

class cMain : public GameFrame {
 public:
  explicit cMain(const Launch& launch);

  void init() override;

 private:
  /// Each is a frame of the end panel.
  enum class Ending { LivesOut = 1, AllDone };
  enum class State { TapClosed, Filling, Sliding };

  void determineValue();
  void onOnBtn();
  void openTap();
  void fillBeaker();
  void closeTap();
  void playRight();
  void playWrong();
  Tween slideBeakerTo(double left);
  void gameOver(Ending ending);

  State state = State::TapClosed;
  Amount asked;
  int score = 0;

  Clip onBtn{scene, "cOn"};
  Clip& tap = onBtn.clip("tap");
  Beaker beaker{scene};
  TextField headingText;
  ScoreLine scoreText;
  cTries tries{scene, {.lives = 5}};
  /// Holds the rising of the water while the tap is open.
  Owner flow = play.child();
};

}  // namespace pebblewick::measure3

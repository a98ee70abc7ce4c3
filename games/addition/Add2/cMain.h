// Pop the Balloon: pop the rising balloon that carries the sum. Thirty right answers win; a wrong
// balloon or a set that escapes costs a bee, and ten in a row earn a bee and a minute.
#pragma once

#include "Balloon.h"
#include "BalloonSet.h"
#include "kit/frame/GameFrame.h"
#include "kit/widgets/Marks.h"
#include "kit/widgets/cTimer.h"
#include "kit/widgets/cTries.h"

namespace pebblewick::add2 {

class cMain : public GameFrame {
 public:
  explicit cMain(const Launch& launch);

  void init() override;

 private:
  /// Each is a frame of the end panel.
  enum class Ending { TimeUp = 1, LivesOut, Won };

  void loadItems();
  void addBalloons();
  void writeAddition(const std::string& lastLine = "");
  void onTick();
  void onEscape();
  void onClick(Balloon& balloon);
  void playRight();
  void playWrong();
  void slideToNextAddition();
  void gameOver(Ending ending);
  void addTutorial();

  BalloonSet set;
  /// Pixels a tick.
  double speed = 0.5;
  int score = 0;
  int streak = 0;
  bool correctAnswered = false;

  /// Holds all that goes when the end panel comes, but for the bees.
  Node container;
  Clip scoreT{scene, "cScore"};
  cTimer timerVisual{scene, {.seconds = 180, .ticksPerStep = 30}};
  cTries tries{scene, {.lives = 5, .stillUntilFlying = true}};
  TextField additionText;
  Clip streakBanner{scene, "cStreakFrame"};
  TextField streakText;
  /// A layer of their own keeps the marks behind the balloons.
  Node markLayer;
  Marks marks{scene};
  Node tutorial;
  Clip msg{scene, "cTapMsg"};
  Clip burstMsg{scene, "cBalloonBurstMsg"};
  std::array<Balloon, kBalloons> balloons{{{scene, "cRedBalloon"},
                                           {scene, "cBlueBalloon"},
                                           {scene, "cGreenBalloon"},
                                           {scene, "cWhiteBalloon"}}};
  Clip burst{scene, "cBurst"};
};

}  // namespace pebblewick::add2

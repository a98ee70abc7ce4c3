// The lives row: a bee for each try, along the bottom of the stage. A lost try sends one flying.
#pragma once

#include <deque>

#include "platform/Scene.h"
#include "platform/display/Clip.h"

namespace pebblewick {

class cTries {
 public:
  struct Setup {
    int lives = 5;
    /// In the bottom right corner instead of the middle.
    bool atRight = false;
    /// Resting on the stage's edge instead of a little above it.
    bool onEdge = false;
    bool stillUntilFlying = false;
    /// A bee comes to the front of the stage as it leaves.
    bool fliesInFront = false;
  };

  cTries(Scene& gameScene, const Setup& given);

  /// Puts the bees directly on the stage.
  void addBees();
  void removeBees();

  /// Sends the leftmost bee off. It counts as gone at once.
  void fly();
  /// One more bee drops in at the right, and counts at once.
  void addLife();

  int lives() const { return static_cast<int>(bees.size()); }
  int flying() const { return flown; }
  bool allGone() const { return flying() >= lives(); }

 private:
  Clip& makeBee();
  double restingY() const;
  void adjustPosition();

  Scene& scene;
  Setup setup;
  std::deque<Clip> bees;
  Size beeSize;
  int flown = 0;
};

}  // namespace pebblewick

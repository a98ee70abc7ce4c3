// A child who taps everything. It knows no rules, but is drawn to whatever can be touched.
#pragma once

#include "tests/support/TestApp.h"

namespace pebblewick {

class RandomPlayer {
 public:
  RandomPlayer(TestApp& testApp, std::uint32_t seed) : app(testApp), random(seed) {}

  /// One tap, drag or swipe, and a moment's wait. It never means to press a back button.
  void play();
  /// The same, or mischief: more fingers, the mouse, the background, back and replay at any moment.
  void playWildly();

  /// Takes all fingers off and looks for the way to the menu. Returns whether it got there.
  bool findTheWayOut();

 private:
  bool chance(double share) { return random.next() < share; }
  Point anywhere();
  Point somewhereTempting();
  bool tapIfThere(std::string_view name);

  TestApp& app;
  Random random;
};

}  // namespace pebblewick

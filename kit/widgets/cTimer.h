// The countdown clock: a stopwatch and a read-out. It keeps no time of its own, but is stepped from
// the game's timer, and a tap on it pauses that timer.
#pragma once

#include "platform/time/Timer.h"
#include "shell/cText.h"

namespace pebblewick {

class cTimer : public Clip {
 public:
  struct Setup {
    int seconds = 180;
    /// Ticks of the game's timer to one second on the clock.
    int ticksPerStep = 1;
    TextFormat readOut = {.size = 15, .color = 0x111111};
  };

  cTimer(Scene& scene, const Setup& setup);

  /// From now on a tap stops `timer` and shows "Paused", and the next starts it again.
  void pauseOnTap(const Owner& owner, Timer& timer);
  /// Whether the child has paused the game.
  bool paused() const { return isPaused; }

  /// The clock's part of the tick with that count: a step when one is due, or the time bonus.
  void onTick(int count);
  /// One second less; sends `timeup` on reaching zero, and stays there.
  void update();

  /// Adds a minute, a second at every other tick, while `banner` shows and the clock stands still.
  void increaseTime(Node& banner);

  int seconds() const { return secondsLeft; }

  Signal<> timeup;

 private:
  void showTime();
  void stepBonus();

  cText time;
  int secondsLeft;
  int ticksPerStep;
  bool isPaused = false;
  /// Set while a bonus runs.
  Node* bonusBanner = nullptr;
  int bonusLeft = 0;
};

}  // namespace pebblewick

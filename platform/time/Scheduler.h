// The app's clock, and the order in which the things that run on it take their turn in a frame.
#pragma once

#include <array>
#include <chrono>

#include "platform/core/Signal.h"

namespace pebblewick {

using Duration = std::chrono::microseconds;
using namespace std::chrono_literals;

class Scheduler {
 public:
  enum class Phase { Timers, Tweens, Clips, Notices };

  /// Frames a second.
  int frameRate = 30;

  bool inBackground() const { return frameRate <= 1; }
  Duration frameLength() const { return (Duration(1s) + Duration(frameRate - 1)) / frameRate; }

  /// Time since the app started.
  Duration now() const { return now_; }
  void advanceTo(Duration now) { now_ = now; }

  void inEveryFrame(Phase phase, const Owner& owner, Action step);
  void runFrame();

  /// How many things take a turn in each frame.
  int load() const;

 private:
  Duration now_{};
  std::array<Signal<>, 4> phases_;
};

/// Runs `step` once a frame, after the clips have moved on.
void everyFrame(const Owner& owner, Action step);

}  // namespace pebblewick

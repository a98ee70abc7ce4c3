// A timer that ticks at a fixed delay until it is stopped or its owner is closed.
#pragma once

#include "platform/time/Scheduler.h"

namespace pebblewick {

class Timer {
 public:
  enum class Pace {
    /// Ticks several times in a frame when it must, except in the background.
    KeepsDelay,
    /// Ticks at most once a frame.
    Frame,
  };

  explicit Timer(const Owner& owner);

  Pace pace = Pace::KeepsDelay;

  /// Says what a tick does and how often. The timer waits for `start`.
  void every(Duration delay, Action tick);

  /// The next tick comes one whole delay from now. Does nothing to a running timer.
  void start();
  void stop();
  /// Stops the timer and sets its count back to 0.
  void reset();

  /// Keeps the timer from ticking without changing whether it is running, so that whoever holds it
  /// need not know what state its user wants it in.
  void hold(bool held);

  bool running() const { return running_ && owner_.open(); }
  bool ticking() const { return running() && !held_; }
  /// The ticks so far; 1 during the first.
  int count() const { return count_; }

  /// Sent when starting, stopping or holding has changed `ticking`.
  Signal<> tickingChanged;

 private:
  void change(bool& state, bool value);
  void runDueTicks();

  Owner owner_;
  Action tick_;
  Duration delay_{};
  Duration due_{};
  int count_ = 0;
  bool running_ = false;
  bool held_ = false;
};

}  // namespace pebblewick

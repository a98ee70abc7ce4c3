/*
 * Ticks from the scheduler's `Timers` phase, running in each frame the ticks that have fallen due.
 * Starting, stopping and holding go through `change`, which sets a new due time whenever `ticking`
 * flips, so a released timer waits a whole delay again.
 */
#include "platform/time/Timer.h"

namespace pebblewick {
namespace {

constexpr Duration kLongestCatchUp = 100ms;

}  // namespace

Timer::Timer(const Owner& owner) : owner_(owner.child()) {
  owner_.scheduler().inEveryFrame(Scheduler::Phase::Timers, owner_, [this] { runDueTicks(); });
}

void Timer::every(Duration delay, Action tick) {
  reset();
  delay_ = delay;
  tick_ = std::move(tick);
}

void Timer::start() { change(running_, true); }

void Timer::stop() { change(running_, false); }

void Timer::reset() {
  count_ = 0;
  stop();
}

void Timer::hold(bool held) { change(held_, held); }

void Timer::change(bool& state, bool value) {
  const bool wasTicking = ticking();
  state = value;
  if (ticking() == wasTicking) return;
  due_ = owner_.scheduler().now() + delay_;
  tickingChanged.emit();
}

void Timer::runDueTicks() {
  if (!tick_ || !ticking()) return;
  const Duration now = owner_.scheduler().now();
  const bool onceOnly = pace == Pace::Frame || owner_.scheduler().inBackground();
  // At a delay of 30 ms, a timer 500 ms late is set to 70 ms late and ticks three times, not
  // seventeen.
  if (now - due_ > kLongestCatchUp) due_ = now - std::max(kLongestCatchUp - delay_, Duration{});

  // A tick may destroy the timer or give it other work, so these two are copies.
  const Owner::Lease lease = owner_.lease();
  while (lease.valid() && ticking() && due_ <= now) {
    const Action tick = tick_;
    // Moved on before the tick runs, so that a restart within the tick has the last word.
    due_ += delay_;
    // Just past `now`, which ends the loop for this frame.
    if (onceOnly) due_ = std::max(due_, now + 1us);
    ++count_;
    tick();
  }
}

}  // namespace pebblewick

/*
 * Runs a frame by emitting one signal for each phase, in the order of `Phase`, whose values index
 * the array. A phase added there needs a larger array, or `at` throws.
 */
#include "platform/time/Scheduler.h"

namespace pebblewick {

void Scheduler::inEveryFrame(Phase phase, const Owner& owner, Action step) {
  phases_.at(static_cast<std::size_t>(phase)).connect(owner, std::move(step));
}

void Scheduler::runFrame() {
  for (Signal<>& phase : phases_) phase.emit();
}

int Scheduler::load() const {
  int total = 0;
  for (const Signal<>& phase : phases_) total += phase.listenerCount();
  return total;
}

void everyFrame(const Owner& owner, Action step) {
  owner.scheduler().inEveryFrame(Scheduler::Phase::Notices, owner, std::move(step));
}

}  // namespace pebblewick

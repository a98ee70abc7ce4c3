/*
 * Turns the time since the start into a share of the length in every frame and hands the eased
 * share to the steps in the order they were added. The frame callback shares ownership of the run,
 * so it needs no handle to go on.
 */
#include "platform/time/Tween.h"

namespace pebblewick {

struct Tween::Run {
  Owner life;
  /// Lets `Owner::clear` reach the tween, which `life` alone would not hear of.
  Owner::Lease lease;
  Duration start;
  Duration length;
  Ease ease;
  std::vector<std::function<void(double)>> steps = {};
  std::vector<Action> endings = {};

  bool alive() const { return life.open() && lease.valid(); }

  void step() {
    const auto passed = std::chrono::duration<double>(life.scheduler().now() - start);
    // At a length of zero the share is 1 at once and nothing is divided.
    const double share = passed >= length ? 1 : passed / length;
    for (const auto& each : steps) {
      // Asked before each step, because one step may stop the tween for those after it.
      if (alive()) each(eased(ease, share));
    }
    if (!alive()) return life.close();
    if (share < 1) return;
    // Closed before the endings, which therefore find running() false and depend on the lease
    // alone.
    life.close();
    for (const Action& ending : endings) {
      if (lease.valid()) ending();
    }
  }
};

Tween::Tween(const Owner& owner, Duration length, Ease ease)
    : run_(new Run{owner.child(), owner.lease(), owner.scheduler().now(), length, ease}) {
  owner.scheduler().inEveryFrame(Scheduler::Phase::Tweens, run_->life,
                                 [run = run_] { run->step(); });
}

Tween& Tween::onStep(std::function<void(double)> step) {
  run_->steps.push_back(std::move(step));
  return *this;
}

Tween& Tween::onChange(Action action) {
  return onStep([action = std::move(action)](double) { action(); });
}

Tween& Tween::then(Action action) {
  run_->endings.push_back(std::move(action));
  return *this;
}

void Tween::stop() {
  if (run_) run_->life.close();
}

bool Tween::running() const { return run_ && run_->alive(); }

}  // namespace pebblewick

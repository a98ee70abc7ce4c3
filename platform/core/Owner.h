// Lifetime. Every timer, animation, listener and loop has an owner, and falls silent the moment
// that owner, or an owner above it, is closed or destroyed.
#pragma once

#include <memory>

namespace pebblewick {

class Scheduler;

class Owner {
  struct State {
    std::shared_ptr<const State> parent;
    bool closed = false;
    int generation = 0;
  };

 public:
  /// What something holds to know whether it may still run.
  class Lease {
   public:
    bool valid() const { return state_->generation == generation_ && isOpen(*state_); }

   private:
    friend class Owner;
    explicit Lease(std::shared_ptr<const State> state)
        : state_(std::move(state)), generation_(state_->generation) {}

    std::shared_ptr<const State> state_;
    int generation_;
  };

  explicit Owner(Scheduler& scheduler) : Owner(scheduler, nullptr) {}
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;
  ~Owner() { close(); }

  /// An owner for a shorter stretch of this one's life.
  Owner child() const { return {scheduler_, state_}; }

  /// Silences, for good, everything that this owner and its children hold or are given later.
  void close() { state_->closed = true; }
  /// Silences what this owner itself holds so far. It stays open, and its children are untouched.
  void clear() { ++state_->generation; }

  bool open() const { return isOpen(*state_); }
  Lease lease() const { return Lease(state_); }
  Scheduler& scheduler() const { return scheduler_; }

 private:
  Owner(Scheduler& scheduler, std::shared_ptr<const State> parent)
      : scheduler_(scheduler), state_(std::make_shared<State>(State{std::move(parent)})) {}

  static bool isOpen(const State& state) {
    return !state.closed && (!state.parent || isOpen(*state.parent));
  }

  Scheduler& scheduler_;
  std::shared_ptr<State> state_;
};

}  // namespace pebblewick

// An event that listeners connect to, each for as long as its owner lets it.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Owner.h"

namespace pebblewick {

using Action = std::function<void()>;

template <class... Args>
class Signal {
 public:
  void connect(const Owner& owner, std::function<void(Args...)> listener) {
    prune();
    slots_.push_back(std::make_shared<const Slot>(Slot{owner.lease(), std::move(listener)}));
  }

  /// Listeners may connect, close owners or destroy the signal while it is being sent. One that
  /// connects meanwhile hears only later sendings.
  void emit(Args... args) {
    prune();
    for (const auto& slot : std::vector(slots_)) {
      if (slot->lease.valid()) slot->listener(args...);
    }
  }

  int listenerCount() const {
    return static_cast<int>(std::count_if(slots_.begin(), slots_.end(),
                                          [](const auto& slot) { return slot->lease.valid(); }));
  }

 private:
  struct Slot {
    Owner::Lease lease;
    std::function<void(Args...)> listener;
  };

  void prune() {
    std::erase_if(slots_, [](const auto& slot) { return !slot->lease.valid(); });
  }

  std::vector<std::shared_ptr<const Slot>> slots_;
};

}  // namespace pebblewick

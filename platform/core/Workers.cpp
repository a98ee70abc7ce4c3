/*
 * Runs one piece of work on several lasting threads at once. `together` posts the work and wakes
 * the helpers, each looping in `serve`, then does the caller's share and sleeps until `busy_` is
 * back at zero. The mutex guards the posted work, that count and the flags.
 */
#include "platform/core/Workers.h"

#include <algorithm>

namespace pebblewick {

Workers::~Workers() {
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
  }
  for (const auto& helper : helpers_) helper->wake.notify_one();
  // Each thread is joined before its condition goes.
  for (const auto& helper : helpers_) helper->thread = {};
}

void Workers::together(unsigned count, const std::function<void()>& work) {
  // The caller is one of the threads: with `most_` 3, a count of 10 gives 4 - 1 = 3 helpers, and 0
  // or 1 gives none.
  const unsigned others = std::min(count, most_ + 1) - std::min(count, 1U);
  while (helpers_.size() < others) {
    auto& helper = *helpers_.emplace_back(std::make_unique<Helper>());
    helper.thread = std::jthread([this, &helper] { serve(helper); });
  }
  {
    const std::scoped_lock lock(mutex_);
    work_ = &work;
    busy_ = others;
    for (unsigned i = 0; i < others; ++i) helpers_[i]->due = true;
  }
  // Only as many as are wanted: the rest sleep on.
  for (unsigned i = 0; i < others; ++i) helpers_[i]->wake.notify_one();
  work();
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return busy_ == 0; });
  work_ = nullptr;
}

void Workers::serve(Helper& helper) {
  std::unique_lock lock(mutex_);
  while (true) {
    helper.wake.wait(lock, [&] { return helper.due || stopping_; });
    if (!helper.due) return;
    helper.due = false;
    // Still valid once the lock is released, since `together` cannot return before `busy_` reaches
    // 0.
    const std::function<void()>& work = *work_;
    lock.unlock();
    work();
    lock.lock();
    if (--busy_ == 0) done_.notify_one();
  }
}

}  // namespace pebblewick

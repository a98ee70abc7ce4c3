#include "platform/core/Workers.h"

#include <algorithm>

namespace pebblewick {

Workers::~Workers() {
  for (std::jthread& thread : threads_) thread.request_stop();
}

void Workers::together(unsigned count, const std::function<void()>& work) {
  const unsigned others = std::min(count, most_ + 1) - std::min(count, 1U);
  while (threads_.size() < others) {
    threads_.emplace_back([this](const std::stop_token& stop) { wait(stop); });
  }
  {
    const std::scoped_lock lock(mutex_);
    work_ = &work;
    open_ = busy_ = others;
    ++round_;
  }
  // Only as many as are wanted: the rest sleep on.
  for (unsigned i = 0; i < others; ++i) wake_.notify_one();
  work();
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return busy_ == 0; });
  open_ = 0;
  work_ = nullptr;
}

void Workers::wait(const std::stop_token& stop) {
  long seen = 0;
  std::unique_lock lock(mutex_);
  while (wake_.wait(lock, stop, [&] { return round_ != seen && open_ > 0; })) {
    seen = round_;
    --open_;
    const std::function<void()>& work = *work_;
    lock.unlock();
    work();
    lock.lock();
    if (--busy_ == 0) done_.notify_one();
  }
}

}  // namespace pebblewick

// Threads that wait to share a piece of work, so that a frame does not start threads of its own.
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace pebblewick {

class Workers {
 public:
  /// Up to `most` threads besides the caller's, started when first needed.
  explicit Workers(unsigned most) : most_(most) {}
  ~Workers();
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  /// Runs `work` on `count` threads at once, the caller's among them, and returns when all of them
  /// have finished it. `work` shares itself out, for instance by counting. Called from one thread
  /// at a time.
  void together(unsigned count, const std::function<void()>& work);
  /// How many threads `together` can take at most, the caller's among them.
  unsigned most() const { return most_ + 1; }

 private:
  /// A thread, and what wakes it. Each waits on its own: with several threads on one condition, a
  /// wakeup can be lost in the C library of some systems, and the caller would wait for ever.
  struct Helper {
    std::condition_variable wake;
    /// Its share of the round is waiting for it.
    bool due = false;
    std::jthread thread;
  };

  void serve(Helper& helper);

  unsigned most_;
  std::mutex mutex_;
  /// Only the caller waits on it.
  std::condition_variable done_;
  const std::function<void()>* work_ = nullptr;
  /// How many of the helpers are still at the round's work.
  unsigned busy_ = 0;
  bool stopping_ = false;
  /// Last, so that they stop before the rest goes.
  std::vector<std::unique_ptr<Helper>> helpers_;
};

}  // namespace pebblewick

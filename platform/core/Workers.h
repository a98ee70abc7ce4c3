// Threads that wait to share a piece of work, so that a frame does not start threads of its own.
#pragma once

#include <condition_variable>
#include <functional>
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
  /// have finished it. `work` shares itself out, for instance by counting.
  void together(unsigned count, const std::function<void()>& work);
  /// How many threads `together` can take at most, the caller's among them.
  unsigned most() const { return most_ + 1; }

 private:
  void wait(const std::stop_token& stop);

  unsigned most_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::condition_variable done_;
  const std::function<void()>* work_ = nullptr;
  /// How many threads may still join in this round, and how many are at it.
  unsigned open_ = 0;
  unsigned busy_ = 0;
  long round_ = 0;
  /// Last, so that they stop before the rest goes.
  std::vector<std::jthread> threads_;
};

}  // namespace pebblewick

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <set>

#include "platform/core/Workers.h"

namespace pebblewick {
namespace {

TEST(Workers, RunTheWorkOnThatManyThreadsAtOnceAgainAndAgain) {
  Workers workers(3);
  for (const unsigned count : {4U, 2U, 9U, 1U, 4U}) {
    const unsigned expected = std::min(count, 4U);
    std::mutex mutex;
    std::set<std::thread::id> threads;
    std::atomic<unsigned> arrived = 0;
    std::atomic<bool> allAtOnce = true;
    workers.together(count, [&] {
      {
        const std::scoped_lock lock(mutex);
        threads.insert(std::this_thread::get_id());
      }
      // None finishes before all have begun.
      ++arrived;
      const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (arrived < expected) {
        if (std::chrono::steady_clock::now() > giveUp) allAtOnce = false;
        if (!allAtOnce) break;
        std::this_thread::yield();
      }
    });
    EXPECT_TRUE(allAtOnce) << count;
    EXPECT_EQ(threads.size(), expected) << count;
    EXPECT_TRUE(threads.contains(std::this_thread::get_id()));
    EXPECT_EQ(arrived, expected) << "all had finished";
  }
}

}  // namespace
}  // namespace pebblewick

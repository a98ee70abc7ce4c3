/*
 * Checks that Workers runs a function on the requested number of threads, the caller's among them,
 * and returns when all have finished. One test makes the threads wait for each other, the other
 * counts shares over many short rounds.
 */
#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <chrono>
#include <future>
#include <set>

#include "platform/core/Workers.h"

namespace pebblewick {
namespace {

TEST(Workers, RunTheWorkOnThatManyThreadsAtOnceAgainAndAgain) {
  Workers workers(3);
  // Three workers and the caller make at most 4, so 9 is cut to 4. The last 4 needs workers that
  // sat out the round of 1.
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
      // If the shares ran one after another, the first would wait forever. The limit turns that
      // into a failure, and the shared flag lets the other threads give up too.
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

TEST(Workers, WakeAsManyAsAskedForEveryRoundThoughAllTakeTurnsOnOneProcessor) {
  constexpr long kRounds = 100'000;
  std::atomic<long> shares = 0;
  long expected = 0;
  // A thread of its own, so that the test's thread keeps its processors and can watch the time.
  std::packaged_task<void()> rounds([&] {
    // The threads that the workers start keep to the processor of the thread that starts them.
    cpu_set_t one;
    CPU_ZERO(&one);
    // sched_getcpu() returns -1 when it fails, and processor 0 is taken then.
    CPU_SET(std::max(0, sched_getcpu()), &one);
    sched_setaffinity(0, sizeof one, &one);
    Workers workers(5);
    for (long round = 0; round < kRounds; ++round) {
      // Goes through 1 to 6, where 6 is all five workers and the caller. The 100,000 rounds add up
      // to 349,996 shares.
      const auto count = static_cast<unsigned>(1 + round % 6);
      expected += count;
      workers.together(count, [&] { ++shares; });
    }
  });
  std::future<void> done = rounds.get_future();
  std::thread runner(std::move(rounds));
  if (done.wait_for(std::chrono::minutes(2)) != std::future_status::ready) {
    // A round that never ends cannot be cleaned up after.
    ADD_FAILURE() << "a round never ended, after " << shares << " shares";
    // Joining would wait forever too.
    std::abort();
  }
  runner.join();
  EXPECT_EQ(shares, expected);
}

}  // namespace
}  // namespace pebblewick

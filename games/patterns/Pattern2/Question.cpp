/*
 * Draws the numbers for a game and turns one into a question: where the gap falls in the row, and
 * which near misses stand beside the answer.
 */
#include "Question.h"

#include <algorithm>

#include "kit/play/Deck.h"

namespace pebblewick::pattern2 {
namespace {

constexpr std::size_t kNumOfNumbers = 99;
constexpr int kMaxRange = 120;
constexpr int kSpread = 5;

/// Keeps the numbers that show between 1 and the top of the range.
int drawGap(Random& random, int number) {
  const int first = std::max(0, number + kRowLength - 1 - kMaxRange);
  const int last = std::clamp(number - 1, 0, kRowLength - 1);
  return first == last ? first : first + random.below(last - first + 1);
}

/// A little above or below `number`, and never negative.
int drawNear(Random& random, int number) {
  const double r = random.next();
  const int reach = r > 0.5 || number < kSpread ? kSpread : -kSpread;
  // The cast cuts off the fraction. For 10, r = 0.3 gives 10 - 1.2, so 8, and r = 0.9 gives 10 +
  // 5.4, so 15.
  return static_cast<int>(number + r * (reach + 1));
}

}  // namespace

std::vector<int> drawPool(Random& random) {
  std::vector<int> pool;
  while (pool.size() < kNumOfNumbers) {
    pool.push_back(drawUnlike(pool, [&] { return random.below(kMaxRange + 1); }));
  }
  return pool;
}

Question drawQuestion(Random& random, int number) {
  Question question{
      .number = number, .gap = drawGap(random, number), .answerSlot = random.below(kOptions)};
  // With the answer in each slot from the start, drawUnlike avoids it even for slots that come
  // before answerSlot.
  question.options.fill(number);
  for (int slot = 0; slot < kOptions; ++slot) {
    if (slot == question.answerSlot) continue;
    question.options[slot] = drawUnlike(question.options, [&] { return drawNear(random, number); });
  }
  return question;
}

}  // namespace pebblewick::pattern2

#include "Question.h"

#include <algorithm>
#include <string>

#include "kit/play/Deck.h"

namespace pebblewick::add4 {
namespace {

constexpr int kMinRange = 1;
constexpr int kMaxRange = 99;
constexpr int kOptionCount = 4;
/// How far from the answer the other options are drawn.
constexpr int kSpread = 50;

int drawSubtrahend(Random& random, int num1) {
  int num2 = 0;
  for (const char character : std::to_string(num1)) {
    const int digit = character - '0';
    num2 = 10 * num2 + (digit == 0 ? 0 : 1 + random.below(digit));
  }
  return num2;
}

/// A slip of the pen: the second digit is left out, or one of the others is changed.
int drawNearMiss(Random& random, int source) {
  std::string digits = std::to_string(source);
  const int place = random.below(static_cast<int>(digits.size()));
  if (place % 2 == 0) {
    digits[place] = static_cast<char>('0' + random.below(10));
  } else {
    digits.erase(place, 1);
  }
  return std::stoi(digits);
}

std::vector<int> drawOptions(Random& random, int answer) {
  std::vector<int> options = {answer};
  const int low = std::max(answer - kSpread, 0);
  while (options.size() < kOptionCount) {
    options.push_back(
        drawUnlike(options, [&] { return low + random.below(answer + kSpread - low); }));
  }
  const int source = random.next() > 0.5 ? answer : random.pick(options);
  if (source >= 10) {
    options.back() = drawUnlike(options, [&] { return drawNearMiss(random, source); });
  }
  return options;
}

}  // namespace

Question drawQuestion(Random& random) {
  const int num1 = kMinRange + random.below(kMaxRange - kMinRange - 1);
  const int num2 = drawSubtrahend(random, num1);
  return {num1, num2, drawOptions(random, num1 - num2)};
}

}  // namespace pebblewick::add4

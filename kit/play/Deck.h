// Values that are drawn at random, so that each comes once before any comes again.
#pragma once

#include <algorithm>
#include <numeric>

#include "platform/core/Random.h"

namespace pebblewick {

/// The whole numbers from `first` to `last`, both included.
inline std::vector<int> numbersFrom(int first, int last) {
  std::vector<int> numbers(last - first + 1);
  std::iota(numbers.begin(), numbers.end(), first);
  return numbers;
}

/// Calls `draw` until it gives a number that is not among `used`. There must be one that it can
/// give.
template <class Numbers, class Draw>
int drawUnlike(const Numbers& used, Draw draw) {
  int number = draw();
  while (std::ranges::count(used, number) > 0) number = draw();
  return number;
}

template <class T>
class Deck {
 public:
  explicit Deck(std::vector<T> values) : all(std::move(values)), left(all) {}

  /// Whether every value has been drawn. The next draw then starts afresh.
  bool empty() const { return left.empty(); }

  T draw(Random& random) {
    if (empty()) left = all;
    return random.takeFrom(left);
  }

 private:
  std::vector<T> all;
  std::vector<T> left;
};

}  // namespace pebblewick

// Values that are drawn at random, so that each comes once before any comes again.
#pragma once

#include <numeric>

#include "platform/core/Random.h"

namespace pebblewick {

/// The whole numbers from `first` to `last`, both included.
inline std::vector<int> numbersFrom(int first, int last) {
  std::vector<int> numbers(last - first + 1);
  std::iota(numbers.begin(), numbers.end(), first);
  return numbers;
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

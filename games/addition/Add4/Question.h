// The questions of Walk to School: subtractions below 100 that need no borrowing.
#pragma once

#include <vector>

#include "platform/core/Random.h"

namespace pebblewick::add4 {

struct Question {
  int num1 = 0;
  /// Has as many digits as `num1`, and none greater than the digit above it.
  int num2 = 0;
  /// Four different values for the cards. The first is the difference.
  std::vector<int> options = {};
};

Question drawQuestion(Random& random);

}  // namespace pebblewick::add4

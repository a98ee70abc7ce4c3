// The questions of Missing Number: three numbers in a row with a gap, and four options.
#pragma once

#include <array>
#include <vector>

#include "platform/core/Random.h"

namespace pebblewick::pattern2 {

inline constexpr int kRowLength = 3;
inline constexpr int kOptions = 4;

struct Question {
  /// The missing number, and its place in the row.
  int number = 0;
  int gap = 0;
  /// All different, with `number` at `answerSlot`.
  std::array<int, kOptions> options = {};
  int answerSlot = 0;

  int numberAt(int place) const { return number + place - gap; }
};

/// The numbers that one game can ask for, all different.
std::vector<int> drawPool(Random& random);

Question drawQuestion(Random& random, int number);

}  // namespace pebblewick::pattern2

// The numbers of Skip Counting: where a count starts, and what its row of bricks shows.
#pragma once

#include <array>
#include <vector>

#include "platform/core/Random.h"

namespace pebblewick::pattern3 {

/// A row ends with the first brick that reaches this.
inline constexpr int kMaxRange = 120;

/// A step that the child can choose to count by.
struct Step {
  int size;
  int highestStart;
};

inline constexpr std::array<Step, 6> kSteps{
    {{2, 90}, {3, 70}, {5, 50}, {7, 30}, {9, 10}, {10, 10}}};

inline int drawStart(Random& random, Step step) { return 1 + random.below(step.highestStart); }

/// From left to right: each number of the count, followed by up to five that it skips.
std::vector<int> rowAfter(int start, int step);

}  // namespace pebblewick::pattern3

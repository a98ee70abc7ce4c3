// The four hours among which the child chooses.
#pragma once

#include <array>

#include "platform/core/Random.h"

namespace pebblewick::time3 {

inline constexpr int kTiles = 4;
using Choices = std::array<int, kTiles>;

/// `hour` and three other hours, all different, in a random order.
Choices drawChoices(Random& random, int hour);

}  // namespace pebblewick::time3

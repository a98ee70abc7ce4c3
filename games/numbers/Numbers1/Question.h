// The questions of Hit the Number: a number in words, and five boards to find it on.
#pragma once

#include <array>
#include <string>

#include "platform/core/Random.h"

namespace pebblewick::numbers1 {

inline constexpr int kMaxRange = 120;
inline constexpr int kBoardCount = 5;

/// The words for a number from 0 to 120.
std::string spellNumber(int number);

/// What the boards show, left to right: `number` once, and four different near misses.
std::array<int, kBoardCount> drawNumerals(Random& random, int number);

}  // namespace pebblewick::numbers1

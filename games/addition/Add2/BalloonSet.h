// An addition of Pop the Balloon, and the four balloons that rise with it.
#pragma once

#include <array>

#include "platform/core/Random.h"

namespace pebblewick::add2 {

inline constexpr int kBalloons = 4;

struct BalloonSet {
  struct Balloon {
    /// Counted from 0 at the left.
    int column = 0;
    int label = 0;
  };

  /// The larger number, and the one under it.
  int top = 0;
  int bottom = 0;
  /// The labels all differ, and one of them is the sum.
  std::array<Balloon, kBalloons> balloons = {};

  int sum() const { return top + bottom; }
};

BalloonSet drawSet(Random& random);

}  // namespace pebblewick::add2

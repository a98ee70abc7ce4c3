// The problems of Compare Numbers, and when a comparison holds.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Random.h"

namespace pebblewick::numbers2 {

struct Problem {
  enum class Type {
    /// The numbers stand in the row, and the child brings the sign.
    Sign,
    /// The sign stands in the row, and the child brings the numbers.
    Arrange,
  };

  Type type = Type::Sign;
  int a = 0;
  int b = 0;
  /// The three signs to choose from, or the one that stands in the row.
  std::vector<std::string> signs = {};
};

Problem drawProblem(Random& random);

/// The sign that belongs between two numbers.
std::string signBetween(int left, int right);

}  // namespace pebblewick::numbers2

/*
 * Draws two numbers and the signs that go with them, and works out which sign is true between two
 * numbers.
 */
#include "Problem.h"

namespace pebblewick::numbers2 {
namespace {

/// Numbers run from 0 to one below this.
constexpr int kMaxRange = 120;

}  // namespace

Problem drawProblem(Random& random) {
  Problem problem{.a = random.below(kMaxRange), .b = random.below(kMaxRange)};
  if (random.next() > 0.8) problem.b = problem.a;

  if (random.next() > 0.5) {
    std::vector<std::string> signs = {">", "<", "="};
    while (!signs.empty()) problem.signs.push_back(random.takeFrom(signs));
  } else {
    problem.type = Problem::Type::Arrange;
    // Unequal numbers may get either sign, since the child chooses the sides: 5 and 9 fit ">" as 9
    // > 5.
    problem.signs = {problem.a == problem.b ? "=" : random.next() > 0.5 ? ">" : "<"};
  }
  return problem;
}

std::string signBetween(int left, int right) {
  return left > right ? ">" : left < right ? "<" : "=";
}

}  // namespace pebblewick::numbers2

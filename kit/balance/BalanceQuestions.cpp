/*
 * Draws a total and a picture kind, lets the operation split the total and work out the result,
 * and puts that result among three wrong options.
 */
#include "kit/balance/BalanceQuestions.h"

#include <algorithm>

namespace pebblewick {
namespace {

std::array<int, 4> assignOptions(int result, Random& random) {
  // Eight candidates for every result: one of 0 takes the place of the 9.
  std::vector<int> candidates = numbersFrom(1, 9);
  // The result must leave the candidates, or a second card could show it too.
  std::erase(candidates, result == 0 ? 9 : result);

  std::array<int, 4> options{};
  const int rightCard = random.below(options.size());
  for (int card = 0; int& option : options) {
    option = card++ == rightCard ? result : random.takeFrom(candidates);
  }
  return options;
}

}  // namespace

BalanceQuestion BalanceQuestions::draw(const BalanceOperation& operation, Random& random) {
  const auto [a, b] = operation.drawCounts(sumToShow.draw(random), random);
  // Counts of 2 and 5 in either order give bottom 2 and top 5, so a top-minus-bottom operation
  // cannot go below zero.
  const auto [bottom, top] = std::minmax(a, b);
  const int kind = totalNumObjects.draw(random);
  const int result = operation.result(top, bottom);
  return {top, bottom, kind, result, assignOptions(result, random)};
}

}  // namespace pebblewick

// The sixteen questions of a picture-balance game.
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "kit/play/Deck.h"

namespace pebblewick {

/// All in which the picture-balance games differ.
struct BalanceOperation {
  std::string_view sign;
  std::string_view title;
  std::string_view voice;
  /// The counts of the two boxes, in any order, for a `total` from 2 to 9.
  std::pair<int, int> (*drawCounts)(int total, Random& random);
  int (*result)(int top, int bottom);
};

struct BalanceQuestion {
  /// The counts; the larger is on top.
  int top;
  int bottom;
  /// Of the pictures in both boxes.
  int kind;
  int result;
  /// The result and three other numbers, as the cards show them.
  std::array<int, 4> options;
};

class BalanceQuestions {
 public:
  bool allAsked() const { return sumToShow.empty(); }
  BalanceQuestion draw(const BalanceOperation& operation, Random& random);

 private:
  Deck<int> sumToShow{{2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5, 6, 7, 8, 9}};
  Deck<int> totalNumObjects{numbersFrom(1, 8)};
};

}  // namespace pebblewick

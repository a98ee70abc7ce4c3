// Picture Subtraction: the picture-balance game in which the bottom box is taken from the top one.
#pragma once

#include "kit/balance/PictureBalance.h"

namespace pebblewick::add3 {

inline constexpr BalanceOperation kSubtraction{
    .sign = "-",
    .title = "Subtract the objects in the two boxes",
    .voice = "cAudComp",
    .drawCounts =
        [](int total, Random& random) {
          // Never the total itself, which would leave the other box empty.
          std::vector<int> counts = numbersFrom(1, 8);
          std::erase(counts, total);
          const int first = random.pick(counts);
          return std::pair{first, std::abs(first - total)};
        },
    .result = [](int top, int bottom) { return top - bottom; },
};

class cMain : public PictureBalance {
 public:
  explicit cMain(const Launch& launch) : PictureBalance(launch, kSubtraction) {}
};

}  // namespace pebblewick::add3

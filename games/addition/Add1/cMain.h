// Picture Addition: the picture-balance game in which the two boxes are added.
#pragma once

#include "kit/balance/PictureBalance.h"

namespace pebblewick::add1 {

inline constexpr BalanceOperation kAddition{
    .sign = "+",
    .title = "Add the objects in the two boxes",
    .voice = "cAddAudComp",
    .drawCounts =
        [](int total, Random& random) {
          const int first = random.pick(numbersFrom(1, total - 1));
          return std::pair{first, total - first};
        },
    .result = [](int top, int bottom) { return top + bottom; },
};

class cMain : public PictureBalance {
 public:
  explicit cMain(const Launch& launch) : PictureBalance(launch, kAddition) {}
};

}  // namespace pebblewick::add1

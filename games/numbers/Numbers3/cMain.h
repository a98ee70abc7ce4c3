// Even or Odd: the drop-sorting game with the numbers from 0 to 120.
#pragma once

#include "kit/dropsorting/DropSorting.h"

namespace pebblewick::numbers3 {

class cMain : public DropSorting {
 public:
  explicit cMain(const Launch& launch);
};

}  // namespace pebblewick::numbers3

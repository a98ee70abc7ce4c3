// Number Rope Cut: cut four numbers down, in ascending or in descending order.
#pragma once

#include "kit/ropes/RopeGame.h"

namespace pebblewick::pattern1 {

class cMain : public RopeGame {
 public:
  explicit cMain(const Launch& launch);

 private:
  Question drawQuestion() override;
};

}  // namespace pebblewick::pattern1

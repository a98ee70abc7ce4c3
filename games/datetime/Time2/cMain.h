// Calendar Rope Cut: cut four days of the week, or four months, down in calendar order.
#pragma once

#include "kit/ropes/RopeGame.h"

namespace pebblewick::time2 {

class cMain : public RopeGame {
 public:
  explicit cMain(const Launch& launch);

 private:
  Question drawQuestion() override;
};

}  // namespace pebblewick::time2

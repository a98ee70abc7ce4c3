// Days or Months: the drop-sorting game with the names of the days and of the months.
#pragma once

#include "kit/dropsorting/DropSorting.h"

namespace pebblewick::time1 {

class cMain : public DropSorting {
 public:
  explicit cMain(const Launch& launch);

 private:
  /// The arrow comes at every play until the child has scored.
  bool tutorialDue() override;
};

}  // namespace pebblewick::time1

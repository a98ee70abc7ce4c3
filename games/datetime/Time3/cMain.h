// What is the Time: read the clock, and tap the one of four tiles that names its hour.
#pragma once

#include "Choices.h"
#include "kit/clock/ClockQuestions.h"

namespace pebblewick::time3 {

class cMain : public ClockQuestions {
 public:
  explicit cMain(const Launch& launch);

 private:
  void loadItems() override;
  void setUpQuestion() override;
  void addTutorial() override;

  /// Counted from 0.
  Clip& tile(int index) const { return game.clip("ans" + std::to_string(index + 1)); }

  Choices choices{};
};

}  // namespace pebblewick::time3

// The nine questions of Which Box Has More.
#pragma once

#include "kit/play/Deck.h"

namespace pebblewick::numbers5 {

struct Question {
  struct Box {
    int count;
    int kind;
    double scale = 1;
  };

  /// The left box and the right one. Their counts differ, and so do their scales.
  Box first;
  Box second;
};

class Questions {
 public:
  static constexpr int kCount = 9;

  Questions();

  bool allAsked() const { return set1.empty(); }
  Question draw(Random& random);

 private:
  /// The left box shows each count once.
  Deck<int> set1;
  Deck<int> totalNumObjects;
};

}  // namespace pebblewick::numbers5

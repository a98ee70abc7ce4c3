// A player of the games that are answered on a number pad.
#pragma once

#include <gtest/gtest.h>

#include "tests/support/TestApp.h"

namespace pebblewick {

class MeasuringChild : public testing::Test, public TestApp {
 protected:
  /// Finds each key by the digit that it shows.
  void type(std::string_view digits) {
    for (const char digit : digits) {
      ASSERT_TRUE(sees("padKey"));
      for (const Node* key : all("padKey")) {
        if (textOf(*key->parent()).starts_with(digit)) tap(key->stageBounds().centre());
      }
    }
  }

  void expectFingerSizedKeys() {
    EXPECT_EQ(all("padKey").size(), 10);
    for (const Node* key : all("padKey")) {
      const Rect box = key->stageBounds();
      EXPECT_GT(std::min(box.width, box.height), 43.99);
      EXPECT_TRUE(key->parent()->contains(stage.targetAt({box.x + 1, box.y + 1})));
    }
  }
};

}  // namespace pebblewick

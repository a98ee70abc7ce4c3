// A hive, which takes the drops of one category and fills up with them.
#pragma once

#include "platform/display/Clip.h"

namespace pebblewick {

class cBeehive : public Clip {
 public:
  cBeehive(Scene& scene, int hiveCategory, std::string_view label)
      : Clip(scene, "cBeehive"), category(hiveCategory) {
    gotoAndStop(category + 1);
    textField("range").setText(label);
  }

  /// Whether a drop of that category belongs here. If so, it is counted.
  bool verifyNumber(int dropCategory) {
    if (dropCategory != category) return false;
    clip("hive").gotoAndStop(++taken + 1);
    return true;
  }

  int score() const { return taken; }

 private:
  int category;
  int taken = 0;
};

}  // namespace pebblewick

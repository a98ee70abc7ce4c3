// The banner that names the level a game has reached.
#pragma once

#include <array>

#include "platform/display/Clip.h"

namespace pebblewick {

class cLevelText : public Clip {
 public:
  explicit cLevelText(Scene& scene) : Clip(scene, "cLevelText") { pointing = Pointing::Ignored; }

  /// Levels count from 1; one that has no name leaves the text as it is.
  void setMessage(int level) {
    constexpr std::array kNames = {"Beginner",  "Intermediate",  "Expert",
                                   "Scientist", "Mathematician", "Genius"};
    if (level < 1 || level > std::ssize(kNames)) return;
    textField("levelText").setText(kNames.at(level - 1) + std::string(" Level !!!"));
  }
};

}  // namespace pebblewick

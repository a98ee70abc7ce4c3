// An answer card: a number on a plate that fits it.
#pragma once

#include "platform/display/Shape.h"
#include "shell/cText.h"

namespace pebblewick::add4 {

class Card : public cText {
 public:
  explicit Card(Scene& scene) : cText(scene, {.size = 24, .color = 0x111111}) {
    name = "card";
    setScale(1.25);
    grip.fillRect(kFingerRoom, kBlack, 0);
    add(grip).pointing = Pointing::PartOfParent;
  }

  void show(int value) {
    write(value);
    addBox({10, 10});
    visible = true;
  }

 private:
  /// The plate of a single digit is too narrow for a finger.
  static constexpr Rect kFingerRoom{-20, -20, 40, 40};

  Shape grip;
};

}  // namespace pebblewick::add4

// The box of one place of a number, which counts the cards that are dropped on it.
#pragma once

#include "platform/Scene.h"
#include "platform/display/Clip.h"

namespace pebblewick::numbers4 {

class cBox : public Clip {
 public:
  cBox(Scene& scene, std::string_view label, int value) : Clip(scene, "cBox"), num(value) {
    textField("placeText").setText(label);
    clip("back").gotoAndStop("of" + std::to_string(value));
    onFrame(1, scene, [this] { showCount(); });
  }

  /// What one card is worth here.
  int worth() const { return num; }
  /// Whether it holds fewer cards than the digit of `number` in this place.
  bool needsCardFor(int number) const { return actualValue < number / num % 10; }

  void countCard() {
    ++actualValue;
    showCount();
  }

  /// Empties the box. Its count shows until the celebration is over.
  void celebrate() {
    actualValue = 0;
    gotoAndPlay(2);
  }

 private:
  void showCount() { textField("placeValue").setText(actualValue); }

  int num;
  int actualValue = 0;
};

}  // namespace pebblewick::numbers4

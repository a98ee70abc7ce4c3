// A swaying balloon with a number on it.
#pragma once

#include "platform/display/Clip.h"

namespace pebblewick::add2 {

class Balloon : public Clip {
 public:
  Balloon(Scene& scene, std::string_view symbol) : Clip(scene, symbol) {
    name = "balloon";
    setScale(0.65);
    child("baloon").pointing = Pointing::PartOfParent;
  }

  int label() const { return std::stoi(textField("num").text()); }
  void setLabel(int number) { textField("num").setText(number); }
};

}  // namespace pebblewick::add2

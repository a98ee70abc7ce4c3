// A cloud that shows a number, or the gap where one is missing.
#pragma once

#include "platform/display/Clip.h"

namespace pebblewick::pattern2 {

class cNumbers : public Clip {
 public:
  cNumbers(Scene& scene, std::string instanceName) : Clip(scene, "cNumbers") {
    name = std::move(instanceName);
    cloud.pointing = Pointing::PartOfParent;
  }

  int number() const { return std::stoi(num.text()); }

  /// Goes by the pictures. The clips' square bounds would meet at a mere tap on an option.
  bool touches(const cNumbers& other) const { return cloud.overlaps(other.cloud); }

  void show(int value) {
    num.setText(value);
    num.visible = true;
    alpha = 1;
    gotoAndStop(1);
  }

  void becomeGap() {
    num.visible = false;
    alpha = 0.9;
    gotoAndPlay(kFirstGapFrame);
  }

 private:
  static constexpr int kFirstGapFrame = 2;

  Node& cloud = child("cloud");
  TextField& num = textField("num");
};

}  // namespace pebblewick::pattern2

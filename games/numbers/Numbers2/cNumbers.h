// A tile that shows a number or a sign, or waits for one. It only shows: the game keeps what it
// stands for.
#pragma once

#include "kit/widgets/fitLabel.h"
#include "platform/display/Clip.h"

namespace pebblewick::numbers2 {

class cNumbers : public Clip {
 public:
  cNumbers(Scene& scene, std::string instanceName) : Clip(scene, "cNumbers"), num(scene, kLabel) {
    name = std::move(instanceName);
    add(num);
  }

  /// Shows `label` at full strength.
  void show(const std::string& label) {
    alpha = 1;
    num.setFormat(kLabel);
    num.setText(label);
    fitLabel(num, kLabelRoom);
  }
  void show(int value) { show(std::to_string(value)); }

  /// Becomes an empty, dimmed slot.
  void await() {
    show("");
    alpha = kDimmed;
  }

 private:
  static constexpr TextFormat kLabel{.size = 87, .color = kWhite};
  static constexpr double kLabelRoom = 130;
  static constexpr double kDimmed = 0.43;

  TextField num;
};

}  // namespace pebblewick::numbers2

// A drop of honey with a label on it.
#pragma once

#include "kit/dropsorting/DropRules.h"
#include "platform/display/Clip.h"
#include "platform/time/Tween.h"

namespace pebblewick {

class cNumber : public Clip {
 public:
  explicit cNumber(Scene& scene) : Clip(scene, "cNumber") {
    visible = false;
    drop.pointing = Pointing::Ignored;
  }

  const std::string& label() const { return value.text(); }

  /// Shows the drop, fitted to `text`.
  void show(const std::string& text, const DropRules& rules) {
    visible = true;
    value.background = rules.labelBackground;
    value.setText(text);
    const bool isLong = value.width() > rules.longLabel;
    drop.setScale(isLong ? 1.3 + rules.swelling / value.width() : 1);
    hitarea.setScale(1);
    if (isLong) hitarea.setSize({drop.height(), drop.height()});
  }

  /// Shrinks into the hive at `end`, and hides there.
  void glideTo(const Owner& owner, Point end) {
    glide = animate(owner, 1s, Ease::StrongOut).move(*this, end).to(scaleX, 0.5).to(scaleY, 0.5);
    glide.then([this] {
      visible = false;
      setScale(1);
    });
  }
  bool animating() const { return glide.running(); }

 private:
  Node& drop = child("drop");
  Node& hitarea = child("hitarea");
  TextField& value = textField("value");
  Tween glide;
};

}  // namespace pebblewick

// The tick and the cross. At most one of them shows, and neither takes the pointer.
#pragma once

#include "platform/display/Clip.h"

namespace pebblewick {

class Marks {
 public:
  explicit Marks(Scene& scene) : right(scene, "cRight"), wrong(scene, "cWrong") {
    right.pointing = wrong.pointing = Pointing::Ignored;
    hide();
  }

  void addTo(Node& parent) {
    parent.add(right);
    parent.add(wrong);
  }

  /// The mark comes to the front of its parent.
  void showTick(Point at) { show(right, at); }
  void showCross(Point at) { show(wrong, at); }
  void hide() { right.visible = wrong.visible = false; }

  Clip right;
  Clip wrong;

 private:
  void show(Clip& mark, Point at) {
    hide();
    mark.visible = true;
    mark.moveTo(at);
    mark.bringToFront();
  }
};

}  // namespace pebblewick

// The hand and the arrow that show a child what to do on the first play. Neither takes the pointer.
#pragma once

#include "platform/display/Clip.h"
#include "platform/time/Tween.h"

namespace pebblewick {

class cHand : public Clip {
 public:
  explicit cHand(Scene& scene, std::string_view symbol = "cHand") : Clip(scene, symbol) {
    pointing = Pointing::Ignored;
  }

  Tween glideTo(const Owner& owner, Point end, Duration length = 3s) {
    return animate(owner, length, Ease::StrongInOut).move(*this, end);
  }

  /// Glides, and takes `card` along as the two now stand to each other. Both have the same parent.
  Tween carry(const Owner& owner, Node& card, Point end, Duration length = 3s) {
    return glideTo(owner, end, length).move(card, card.position() + end - position());
  }
};

class cArrow : public Clip {
 public:
  explicit cArrow(Scene& scene) : Clip(scene, "cArrow") { pointing = Pointing::Ignored; }

  /// Stands at `from` and points at `to`, both in the coordinates of its parent.
  void aim(Point from, Point to) {
    moveTo(from);
    // Measured on the stage, where a stretched game's directions differ from its own.
    const Point way = parent() ? parent()->toStage(to) - parent()->toStage(from) : to - from;
    rotation = way.direction();
  }
};

}  // namespace pebblewick

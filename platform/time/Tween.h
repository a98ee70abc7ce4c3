// Value animation. One tween moves any number of values together and finishes once:
//
//   animate(play, 2s, Ease::StrongOut).to(panel.scaleX, 0.8).move(hand, {20, 30}).then(...);
//
// It runs on time, not on frames, and goes on when this handle is dropped.
#pragma once

#include <cmath>

#include "platform/core/Geometry.h"
#include "platform/time/Easing.h"
#include "platform/time/Scheduler.h"

namespace pebblewick {

class Tween {
 public:
  /// A handle to no animation.
  Tween() = default;
  Tween(const Owner& owner, Duration length, Ease ease);

  /// Moves `value`, which must live as long as the owner is open, from where it is to `end`.
  template <class Number>
  Tween& to(Number& value, double end) {
    return onStep([&value, start = static_cast<double>(value), end](double way) {
      value = std::lerp(start, end, way);
    });
  }

  /// Moves anything that has an `x` and a `y`.
  template <class Placed>
  Tween& move(Placed& placed, Point end) {
    return to(placed.x, end.x).to(placed.y, end.y);
  }

  /// Runs at every step, after the values named before it have moved.
  Tween& onChange(Action action);
  /// Runs after the last step.
  Tween& then(Action action);

  /// Leaves the values where they are; no finish follows.
  void stop();
  bool running() const;

 private:
  struct Run;

  Tween& onStep(std::function<void(double way)> step);

  std::shared_ptr<Run> run_;
};

inline Tween animate(const Owner& owner, Duration length, Ease ease = Ease::Linear) {
  return {owner, length, ease};
}

/// Runs `action` once, in the first frame after `delay`.
inline Tween after(const Owner& owner, Duration delay, Action action) {
  return animate(owner, delay).then(std::move(action));
}

}  // namespace pebblewick

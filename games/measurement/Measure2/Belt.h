// The conveyor belt: how fast it runs, and how it is seen to run.
#pragma once

#include <cmath>

#include "platform/display/Clip.h"

namespace pebblewick::measure2 {

class Belt : public Clip {
 public:
  explicit Belt(Scene& scene) : Clip(scene, "cRollerAnim") {}

  /// Runs for one tick; the first is number 1.
  void run(int tick) {
    travelled += rollerSpeed;
    const int steps = static_cast<int>(std::lround(travelled * kTreadFramesPerPixel));
    tread.gotoAndStop(1 + steps % tread.totalFrames());

    if (tick != 1 && tick % kTicksPerRollerFrame != 0) return;
    // The roller's first frame is the belt at rest, and is left out of the loop.
    const int next = roller.currentFrame() + 1;
    roller.gotoAndStop(next > roller.totalFrames() ? 2 : next);
  }

  /// In pixels a tick.
  double rollerSpeed = 0.53;

 private:
  static constexpr int kTicksPerRollerFrame = 20;
  static constexpr double kTreadFramesPerPixel = 10;

  double travelled = 0;
  Clip& tread = clip("tread");
  Clip& roller = clip("roller");
};

}  // namespace pebblewick::measure2

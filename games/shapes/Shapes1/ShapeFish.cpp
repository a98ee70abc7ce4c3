/*
 * Adds two states to the swimming fish, frightened and caught. A fright is kept as the tap and the
 * tick it came on, so swim can end it by comparing counts.
 */
#include "ShapeFish.h"

namespace pebblewick::shapes1 {
namespace {

constexpr cFish::Habits kHabits{.maxSpeed = 2, .wanderDist = 100, .surface = 0};
constexpr int kTicksPerWander = 3;

constexpr double kAlphaInNet = 0.9;

constexpr double kFrightReach = 150;
constexpr double kFrightSpeedUp = 1.8;
constexpr int kFrightTicks = 20;

}  // namespace

ShapeFish::ShapeFish(Scene& scene, const Kind& kind, Point start)
    : cFish(scene, kind.symbol, start, kHabits), shape(kind.shape) {
  setScale(kind.size);
  moveTo(start);
}

void ShapeFish::swim(int count) {
  update();
  if (!fright) {
    if (count % kTicksPerWander == 0) wander();
  } else if (count - fright->since <= kFrightTicks) {
    // A tap at tick 100 is fled from up to tick 120; tick 121 ends the fright and restores the
    // speed limit.
    flee(cVector2D::of(fright->from));
  } else {
    fright.reset();
    maxSpeed = kHabits.maxSpeed;
  }
}

void ShapeFish::startle(Point tap, int count) {
  if (fright || (swimPosition.point() - tap).length() >= kFrightReach) return;
  fright = Fright{tap, count};
  maxSpeed = kHabits.maxSpeed + kFrightSpeedUp;
}

void ShapeFish::lieIn(Point net) {
  inNet = true;
  alpha = kAlphaInNet;
  pointing = Pointing::Ignored;
  stop();
  moveTo(net);
  rotation = 180;
  // A negative scaleY would undo the half turn and leave the fish upright.
  scaleY = std::abs(scaleY);
}

void ShapeFish::setFree() {
  inNet = false;
  alpha = 1;
  pointing = Pointing::Target;
  play();
}

}  // namespace pebblewick::shapes1

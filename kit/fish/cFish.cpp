/*
 * Moves a fish by adding its velocity to its position each tick, while steering forces, divided by
 * the mass, bend that velocity for the next tick.
 */
#include "kit/fish/cFish.h"

#include "platform/Scene.h"

namespace pebblewick {
namespace {

constexpr double kMass = 2;
constexpr double kMaxForce = 3;
constexpr double kWanderRadius = 20;
/// Radians.
constexpr double kWanderRange = 3;
/// This close to straight up or down a fish does not roll over, or it would flicker.
constexpr double kSteepDegrees = 10;

// Putting the place back on the edge keeps the speed from flipping again next tick: with a high of
// 570, place 575 and speed 4 become 570 and -4.
void bounceBetween(double low, double high, double& place, double& speed) {
  if (place >= low && place <= high) return;
  place = place > high ? high : low;
  speed = -speed;
}

}  // namespace

cFish::cFish(Scene& scene, std::string_view symbol, Point start, const Habits& given)
    : Clip(scene, symbol),
      swimPosition(cVector2D::of(start)),
      maxSpeed(given.maxSpeed),
      habits(given) {}

void cFish::update() {
  if (dragged) return;
  swimPosition.add(velocity.truncate(maxSpeed));
  bounce();
  moveTo(swimPosition.point());
  face(toDegrees(velocity.angle()));
}

void cFish::bounce() {
  const Point half{width() / 2, height() / 2};
  bounceBetween(half.x, kStage.width - half.x, swimPosition.x, velocity.x);
  bounceBetween(habits.surface + half.y, kStage.height - half.y, swimPosition.y, velocity.y);
}

void cFish::face(double degrees) {
  rotation = degrees;
  // Positive when heading right: 170 degrees gives -80 and mirrors the fish, while 85 gives 5 and
  // leaves it as it was.
  const double rightward = 90 - std::abs(rotation);
  if (std::abs(rightward) > kSteepDegrees) scaleY = std::copysign(scaleY, rightward);
}

void cFish::wander() {
  cVector2D circle{kWanderRadius, 0};
  circle.setAngle(wanderAngle);
  wanderAngle += scene().random().next() * kWanderRange - kWanderRange / 2;
  steer(velocity.cloneVector().multiply(habits.wanderDist).add(circle));
}

cVector2D cFish::forceTowards(cVector2D target) const {
  // At a top speed of 4 and velocity (1, 0), a target straight to the right gives a force of (3,
  // 0), which steer halves to (1.5, 0).
  const cVector2D desired = target.subtract(swimPosition).normalize().multiply(maxSpeed);
  return desired.cloneVector().subtract(velocity).truncate(kMaxForce);
}

void cFish::steer(cVector2D steerForce) {
  // Only `update` caps the speed, so in a held fish it would grow without bound.
  if (!dragged) velocity.add(steerForce.divide(kMass));
}

}  // namespace pebblewick

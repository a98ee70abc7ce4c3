#include "kit/widgets/cTries.h"

#include "platform/time/Tween.h"

namespace pebblewick {
namespace {

constexpr double kBeeScale = 0.4;
constexpr double kGap = 5;
constexpr double kGapAtRight = 10;
constexpr double kAboveTheTop = -50;
constexpr Duration kFlight = 5s;

}  // namespace

cTries::cTries(Scene& gameScene, const Setup& given) : scene(gameScene), setup(given) {
  for (int i = 0; i < setup.lives; ++i) makeBee();
  beeSize = {bees.front().width(), bees.front().height()};
}

Clip& cTries::makeBee() {
  Clip& bee = bees.emplace_back(scene, "cBee");
  bee.setScale(kBeeScale);
  // On its way up a bee crosses the whole game, and must not catch a tap meant for it.
  bee.pointing = Pointing::Ignored;
  bee.hold(setup.stillUntilFlying);
  return bee;
}

void cTries::addBees() {
  for (Clip& bee : bees) scene.stage().add(bee).y = restingY();
  adjustPosition();
}

void cTries::removeBees() {
  for (Clip& bee : bees) bee.remove();
}

void cTries::fly() {
  if (flown++ >= lives()) return;
  Clip& bee = bees[flown - 1];
  bee.hold(false);
  if (setup.fliesInFront) bee.bringToFront();
  animate(scene, kFlight, Ease::StrongInOut).to(bee.y, kAboveTheTop).then([&bee] {
    bee.visible = false;
  });
}

void cTries::addLife() {
  const Point start{bees.back().x + beeSize.width + kGap, -beeSize.height / 2};
  Clip& bee = scene.stage().add(makeBee(), start);
  bee.rotation = 180;
  animate(scene, kFlight, Ease::StrongInOut).to(bee.y, restingY()).then([this, &bee] {
    bee.rotation = 0;
    adjustPosition();
  });
}

double cTries::restingY() const {
  const double above = setup.atRight ? 25 : setup.onEdge ? 0 : 5;
  return kStage.height - beeSize.height / 2 - above;
}

/// Lays the row out from one bee: the last in the corner, or the middle one so that the bees that
/// are left stand about the middle of the stage.
void cTries::adjustPosition() {
  const double halfStep = beeSize.width / 2 + kGap;
  const int fixedBee = setup.atRight ? lives() - 1 : lives() / 2;
  const double fixedX =
      setup.atRight ? kStage.width - halfStep
                    : kStage.centre().x + (lives() % 2 == 0 ? 1 - flown : -flown) * halfStep;
  const double step = beeSize.width + (setup.atRight ? kGapAtRight : kGap);
  for (int i = 0; i < lives(); ++i) bees[i].x = fixedX + (i - fixedBee) * step;
}

}  // namespace pebblewick

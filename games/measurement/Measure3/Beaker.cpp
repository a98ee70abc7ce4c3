#include "Beaker.h"

namespace pebblewick::measure3 {
namespace {

constexpr double kMlPerPixel = 3.5;
constexpr double kWall = 2;
/// The graduations count from here. The water is drawn a little lower, into the glass of the foot.
constexpr double kFloorY = Beaker::kFrame.height - 6;
constexpr Color kWaterColor = 0x40E0D0;
constexpr double kWaterOpacity = 0.3;

}  // namespace

Beaker::Beaker(Scene& scene) : art(scene, "cBeaker") {
  // The hint's hand lies over the tap, and must not catch what is meant for it.
  msg.pointing = Pointing::Ignored;
  add(art);
  add(water).name = "water";
  right.visible = wrong.visible = false;
  pourAway();
}

double Beaker::ml() const { return level * kMlPerPixel; }

bool Beaker::full() const { return level >= kFloorY; }

void Beaker::pour(double height) {
  level += height;
  if (full()) return;
  const double top = kFloorY - level;
  water.clear();
  water.fillRect(Rect::spanning(kWall, top, kFrame.width - kWall, kFrame.height - kWall),
                 kWaterColor, kWaterOpacity);
  surface.y = art.fromStage(toStage({0, top})).y;
  surface.visible = true;
}

void Beaker::pourAway() {
  level = 0;
  water.clear();
  surface.visible = false;
}

}  // namespace pebblewick::measure3

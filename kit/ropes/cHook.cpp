#include "kit/ropes/cHook.h"

namespace pebblewick {
namespace {

constexpr double kHookSpeed = 5;

}  // namespace

cHook::cHook(Scene& scene) : Clip(scene, "cHook") {
  y = -height() / 2;
  visible = false;
  pointing = Pointing::Ignored;
  add(line);
  hook.bringToFront();
}

void cHook::goFor(cFish& fish) {
  fishToCatch = &fish;
  lower();
}

void cHook::lower() { lifting = false; }

void cHook::update() {
  if (idle()) return;
  cFish& fish = *fishToCatch;
  visible = true;
  if (lifting) {
    hook.y -= kHookSpeed;
    fish.moveTo({x, hook.y});
    // It hangs nose up, looking away from the hook.
    fish.rotation = -90;
    fish.scaleY = fish.scaleX;
    if (fish.y < 0) {
      visible = fish.visible = false;
      fishToCatch = nullptr;
    }
  } else {
    hook.y += kHookSpeed;
    x = fish.x;
    fish.update();
    fish.wander();
  }
  drawLine();
  if (overlaps(fish)) lifting = true;
}

void cHook::drawLine() {
  line.clear();
  line.drawLine({hook.width(), -28}, {hook.width() - 4, hook.y - 20}, 2, kBlack);
}

}  // namespace pebblewick

#include "kit/ropes/cHook.h"

namespace pebblewick {
namespace {

constexpr double kHookSpeed = 5;
/// The line's ends, from the hook's right side: one above the stage, one in the hook's eye.
constexpr Point kLineTop{0, -28};
constexpr Point kEye{-4, -20};
constexpr double kLineThickness = 2;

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
    // It hangs nose up, with its mouth on the hook.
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
  line.drawLine(kLineTop + Point{hook.width(), 0}, kEye + Point{hook.width(), hook.y},
                kLineThickness, kBlack);
}

}  // namespace pebblewick

/*
 * Shows the two scores and keeps five balloons rising: each tick lifts them and sends those past
 * the top back down.
 */
#include "cSchool.h"

namespace pebblewick::add4 {
namespace {

constexpr double kRise = 2;
constexpr double kTop = -200;

}  // namespace

cSchool::cSchool(Scene& scene, const BestScore& best) : Clip(scene, "cSchool") {
  textField("score").setText(best.score);
  textField("highScore").setText(best.toBeat());
  for (const char* color : {"white", "black", "red", "blue", "green"}) {
    playFromAnyFrame(*balloons.emplace_back(&clip(color)));
  }
}

void cSchool::onTick() {
  Random& random = scene().random();
  for (Clip* balloon : balloons) {
    balloon->y -= kRise;
    if (balloon->y >= kTop) continue;
    const int side = random.next() < 0.5 ? 1 : -1;
    // With draws of 0.5 the balloon returns at x 170 or -170 and y 500. Heights from 400 to 600
    // keep the balloons from coming back in a row.
    balloon->moveTo({side * (20 + 300 * random.next()), 400 + 200 * random.next()});
    playFromAnyFrame(*balloon);
  }
}

void cSchool::playFromAnyFrame(Clip& balloon) {
  balloon.gotoAndPlay(1 + scene().random().below(balloon.totalFrames()));
}

}  // namespace pebblewick::add4

/*
 * Counts seconds down on the ticks it is handed and writes them as a clock reading. While a bonus
 * banner is set, ticks add the bonus instead of counting down, so the two do not overlap.
 */
#include "kit/widgets/cTimer.h"

#include "kit/play/Words.h"
#include "kit/widgets/fitLabel.h"

namespace pebblewick {
namespace {

constexpr int kBonusSeconds = 60;
constexpr double kDegreesPerSecond = 6;
constexpr double kReadOutRoom = 66;

}  // namespace

cTimer::cTimer(Scene& scene, const Setup& setup)
    : Clip(scene, "cTimer"),
      time(scene, setup.readOut),
      secondsLeft(setup.seconds),
      ticksPerStep(setup.ticksPerStep) {
  time.name = "time";
  time.pointing = Pointing::Ignored;
  const Node& place = child("timePlace");
  add(time, place.position()).setScale(place.scaleX);
  showTime();
}

void cTimer::pauseOnTap(const Owner& owner, Timer& timer) {
  onTap(owner, [this, &timer] {
    isPaused = !isPaused;
    time.write(isPaused ? "Paused" : "Started");
    fitLabel(time.textF, kReadOutRoom);
    // Stopping the game's timer also ends the calls to onTick that it drives.
    isPaused ? timer.stop() : timer.start();
  });
}

void cTimer::onTick(int count) {
  if (!bonusBanner) {
    if (count % ticksPerStep == 0) update();
  } else if (count % 2 == 0) {
    stepBonus();
  }
}

void cTimer::update() {
  // Further steps at zero must not send timeup again.
  if (secondsLeft == 0) return;
  --secondsLeft;
  showTime();
  child("hand").rotation += kDegreesPerSecond;
  if (secondsLeft == 0) timeup.emit();
}

void cTimer::increaseTime(Node& banner) {
  bonusBanner = &banner;
  // Adds to a bonus still running: 10 left become 70.
  bonusLeft += kBonusSeconds;
}

void cTimer::stepBonus() {
  bonusBanner->visible = bonusLeft > 0;
  // The banner goes one bonus step after the last second was added.
  if (bonusLeft == 0) {
    bonusBanner = nullptr;
    return;
  }
  --bonusLeft;
  ++secondsLeft;
  showTime();
}

void cTimer::showTime() { time.write(clockReading(secondsLeft)); }

}  // namespace pebblewick

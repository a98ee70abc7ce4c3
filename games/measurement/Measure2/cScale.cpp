/*
 * Turns a pointer forward by a fixed step each frame until it reaches the angle of a mass, then
 * emits answerActivate. Both react and reset first clear the turning under way.
 */
#include "cScale.h"

namespace pebblewick::measure2 {
namespace {

constexpr double kZeroAngle = 270;
constexpr double kDegreesPerKg = 32.72;
constexpr double kDegreesPerFrame = 3;

double getAngle(int kg) { return kZeroAngle + kDegreesPerKg * kg; }

}  // namespace

cScale::cScale(Scene& scene, const Owner& owner) : Clip(scene, "cScale"), turning(owner.child()) {
  right.visible = false;
  reset();
}

void cScale::react(int kg) {
  turning.clear();
  everyFrame(turning, [this, kg] { turnTowards(getAngle(kg)); });
}

void cScale::reset() {
  turning.clear();
  pointer.rotation = kZeroAngle;
}

void cScale::turnTowards(double destAngle) {
  pointer.rotation += kDegreesPerFrame;
  // Fixed steps seldom hit the angle exactly, so the last gap is closed by a jump. For 1 kg the
  // target is 302.72: after ten steps the pointer is at 300, less than 3 away, and is set there.
  if (std::abs(Angle(pointer.rotation - destAngle)) >= kDegreesPerFrame) return;
  pointer.rotation = destAngle;
  turning.clear();
  answerActivate.emit();
}

}  // namespace pebblewick::measure2

// The dial scale: its pointer turns, a step each frame, until it stands on a mass.
#pragma once

#include "platform/Scene.h"
#include "platform/display/Clip.h"

namespace pebblewick::measure2 {

class cScale : public Clip {
 public:
  /// The pointer turns only while `owner` is open.
  cScale(Scene& scene, const Owner& owner);

  /// Turns the pointer on to that mass.
  void react(int kg);
  /// Puts the pointer back to zero at once.
  void reset();

  /// Where the middle of a picture's lower edge rests on the pan, in the scale's parent.
  Point pan() const { return {x, y - height() / 2 + kPanDepth}; }

  /// The pointer has come to rest.
  Signal<> answerActivate;
  /// The tick.
  Node& right = child("right");

 private:
  static constexpr double kPanDepth = 20;

  void turnTowards(double destAngle);

  Node& pointer = child("pointer");
  Owner turning;
};

}  // namespace pebblewick::measure2

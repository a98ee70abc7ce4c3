// A fish that swims by steering. Once a tick the game calls `update`, and then at most one of
// `wander`, `seek` and `flee`, which set the course for the next tick. Its art faces right.
#pragma once

#include "kit/fish/cVector2D.h"
#include "platform/display/Clip.h"

namespace pebblewick {

class cFish : public Clip {
 public:
  struct Habits {
    double maxSpeed;
    /// How far ahead it looks when it wanders, in ticks. The further, the straighter it swims.
    double wanderDist;
    /// The water reaches from here to the bottom of the stage.
    double surface;
  };

  /// The clip goes to `start` with the first `update`.
  cFish(Scene& scene, std::string_view symbol, Point start, const Habits& given);

  /// Where it swims, on the stage. The game may put the clip elsewhere without changing this.
  cVector2D swimPosition;
  /// Pixels a tick.
  cVector2D velocity{1, 0};
  double maxSpeed;
  /// A fish that is held neither moves nor steers.
  bool dragged = false;

  /// Swims one tick's way, and bounces off the edges of the water.
  void update();
  void wander();
  void seek(const cVector2D& target) { steer(forceTowards(target)); }
  void flee(const cVector2D& target) { steer(forceTowards(target).reverse()); }

  /// Turns the clip, and mirrors it where it would otherwise swim on its back.
  void face(double degrees);

 private:
  void bounce();
  cVector2D forceTowards(cVector2D target) const;
  void steer(cVector2D steerForce);

  Habits habits;
  double wanderAngle = 0;
};

}  // namespace pebblewick

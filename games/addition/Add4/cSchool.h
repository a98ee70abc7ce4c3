// The panel on which a walk that reached school ends: friends, the scores and rising balloons.
#pragma once

#include "kit/frame/BestScore.h"
#include "platform/Scene.h"
#include "platform/display/Clip.h"

namespace pebblewick::add4 {

class cSchool : public Clip {
 public:
  cSchool(Scene& scene, const BestScore& best);

  /// The balloons rise a little; one that has left at the top comes back from below.
  void onTick();

 private:
  void playFromAnyFrame(Clip& balloon);

  std::vector<Clip*> balloons;
};

}  // namespace pebblewick::add4

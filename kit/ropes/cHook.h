// A hook that comes down on its line from the top edge, follows one fish and lifts it out.
#pragma once

#include "kit/fish/cFish.h"
#include "platform/display/Shape.h"

namespace pebblewick {

class cHook : public Clip {
 public:
  explicit cHook(Scene& scene);

  bool idle() const { return fishToCatch == nullptr; }
  void goFor(cFish& fish);
  /// A fish that was being lifted swims on from where it was caught, until it is caught again.
  void lower();

  /// One tick of the hook, and of the fish that it is after.
  void update();

 private:
  void drawLine();

  Node& hook = child("hook");
  Shape line;
  cFish* fishToCatch = nullptr;
  bool lifting = false;
};

}  // namespace pebblewick

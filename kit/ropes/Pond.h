// The water under the ropes: the fish that swims for the food, the four that wait their turn, and
// the hooks that take them.
#pragma once

#include <deque>

#include "kit/ropes/cHook.h"
#include "kit/ropes/cRope.h"

namespace pebblewick {

class Pond {
 public:
  static constexpr int kFoodPerQuestion = 4;

  explicit Pond(Scene& scene) : scene(scene) {}

  /// Puts the fish into `water`, and the hooks into `above`.
  void stock(Node& water, Node& above);

  /// A small copy of the rope's food starts to fall.
  void dropFood(const cRope& rope);
  /// Sends a hook for the active fish. Returns whether that was the last one.
  bool loseFish();

  /// One tick of food, fish and hooks.
  void update();

  /// The last food of a question is eaten, and the water is clear for the next.
  Signal<> fed;

 private:
  void sinkFood();
  void swim();
  void eat();
  void callReserve();

  Scene& scene;
  /// None from a wrong cut until the next tick.
  cFish* fish = nullptr;
  /// The reserves, the first in line first.
  std::deque<cFish*> fishes;
  std::vector<cHook*> hooks;

  std::array<Clip, kFoodPerQuestion> foodItems{
      {{scene, "cFood"}, {scene, "cFood"}, {scene, "cFood"}, {scene, "cFood"}}};
  /// How many have been dropped in this question.
  int foodItemIndex = 0;
  /// The one that is being chased, and the one that was eaten or lost last.
  std::optional<int> currentFoodItem;
  std::optional<int> lastFoodItem;
};

}  // namespace pebblewick

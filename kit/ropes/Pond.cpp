#include "kit/ropes/Pond.h"

#include <span>
#include <utility>

#include "platform/Scene.h"

namespace pebblewick {
namespace {

constexpr int kFishCount = 5;
constexpr Point kFirstFish{kStage.width - 230, kStage.height - 20};
constexpr Point kFishStep{50, 0};
constexpr double kActiveScale = 0.5;
constexpr double kReserveScale = 0.35;
constexpr cFish::Habits kHabits{.maxSpeed = 5, .wanderDist = 200, .surface = kStage.height / 2};

constexpr double kDroppedScale = 0.5;
constexpr double kGravity = 3;
constexpr double kFloatingSpeed = 0.5;
/// Food falls as far as the first depth, and then bobs about the second.
constexpr double kFallsTo = 272;
constexpr double kFloatsAt = 275;
/// The fish eats what is nearer than this, both across and down.
constexpr double kBite = 5;

}  // namespace

void Pond::stock(Node& water, Node& above) {
  for (int i = 0; i < kFishCount; ++i) {
    cFish& one = water.add(scene.make<cFish>("cCircleFish1", kFirstFish + kFishStep * i, kHabits));
    one.stop();
    one.setScale(kActiveScale);
    one.update();
    one.setScale(kReserveScale);
    one.face(180);
    fishes.push_back(&one);
    hooks.push_back(&above.add(scene.make<cHook>()));
  }
  callReserve();
}

void Pond::dropFood(const cRope& rope) {
  Clip& food = scene.stage().add(foodItems.at(foodItemIndex++), rope.dropPoint());
  food.gotoAndStop(rope.food.currentFrame());
  food.textField("num").setText(rope.num.text());
  food.setScale(kDroppedScale);
  food.visible = true;
  food.pointing = Pointing::Ignored;
}

bool Pond::loseFish() {
  if (!fish) return false;
  // There is a hook for every fish, so one is always idle.
  (*std::ranges::find_if(hooks, &cHook::idle))->goFor(*std::exchange(fish, nullptr));
  return fishes.empty();
}

void Pond::update() {
  sinkFood();
  fish ? swim() : callReserve();
  for (cHook* hook : hooks) hook->update();
}

void Pond::sinkFood() {
  for (Clip& food : std::span(foodItems).first(foodItemIndex)) {
    food.y += food.y < kFallsTo ? kGravity : food.y < kFloatsAt ? kFloatingSpeed : -kFloatingSpeed;
  }
}

void Pond::swim() {
  fish->update();
  const int newest = foodItemIndex - 1;
  if (newest < 0 || !foodItems.at(newest).visible) return fish->wander();

  if (!currentFoodItem) currentFoodItem = lastFoodItem ? *lastFoodItem + 1 : newest;
  const Clip& food = foodItems.at(*currentFoodItem);
  if (food.y > kHabits.surface) fish->seek(cVector2D::of(food.position()));
  if (std::abs(fish->x - food.x) < kBite && std::abs(fish->y - food.y) < kBite) eat();
}

void Pond::eat() {
  foodItems.at(*currentFoodItem).visible = false;
  lastFoodItem = std::exchange(currentFoodItem, std::nullopt);
  if (lastFoodItem != kFoodPerQuestion - 1) return;

  lastFoodItem.reset();
  foodItemIndex = 0;
  for (Clip& food : foodItems) food.remove();
  // A fish on the first hook wriggles off, and has to be caught again.
  hooks.front()->lower();
  fed.emit();
}

void Pond::callReserve() {
  // The food that the hooked fish was after goes with it.
  if (currentFoodItem) foodItems.at(*currentFoodItem).visible = false;
  lastFoodItem = std::exchange(currentFoodItem, std::nullopt);
  fish = fishes.front();
  fishes.pop_front();
  fish->setScale(kActiveScale);
  fish->face(fish->rotation);
  fish->play();
}

}  // namespace pebblewick

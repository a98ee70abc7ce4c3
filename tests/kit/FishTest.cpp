/*
 * Checks the vector arithmetic behind the fish, and how a fish steers, bounces and rests. Calls
 * such as wander, seek and flee change the velocity, and update then moves the fish and keeps it
 * in the water. The fish starts with a velocity of {1, 0}.
 */
#include <gtest/gtest.h>

#include "kit/fish/cFish.h"
#include "tests/support/TestApp.h"

namespace pebblewick {
namespace {

void expectNear(const cVector2D& actual, const cVector2D& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-9);
  EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

TEST(Vector2D, KeepsDirectionsExactlyAndGivesTheZeroVectorOne) {
  EXPECT_EQ(cVector2D{}.normalize(), (cVector2D{1, 0}));
  EXPECT_EQ((cVector2D{0, -2}.normalize()), (cVector2D{0, -1}));
  EXPECT_EQ((cVector2D{0, 3}.truncate(5)), (cVector2D{0, 3}));
  EXPECT_EQ(cVector2D{}.truncate(5), cVector2D{});
  // The length of 10 is cut to 5, so both parts are halved.
  expectNear(cVector2D{6, 8}.truncate(5), {3, 4});
  cVector2D turned{2, 0};
  turned.setAngle(toRadians(90));
  expectNear(turned, {0, 2});
}

class SteeringFish : public testing::Test, public TestRuntime {
 protected:
  Scene scene{runtime, "Pattern1"};
  cFish fish{scene, "cCircleFish1", {320, 300}, {.maxSpeed = 5, .wanderDist = 200, .surface = 200}};
};

TEST_F(SteeringFish, AWanderBringsItToFullSpeed) {
  fish.wander();
  expectNear(fish.velocity, {111, 0});
  // The wander leaves a velocity of 111, and update caps it at maxSpeed, hence a step of 5.
  fish.update();
  EXPECT_EQ(fish.x, 325);
}

TEST_F(SteeringFish, SeeksAndFleesWithALimitedForce) {
  fish.seek({600, 300});
  expectNear(fish.velocity, {2.5, 0});
  // Fleeing from a point ahead slows the fish but does not turn it at once.
  fish.flee({600, 300});
  expectNear(fish.velocity, {1.25, 0});
}

TEST_F(SteeringFish, BouncesOffTheSurfaceAndTheSideAndStaysBellyDown) {
  const Size size{fish.width(), fish.height()};
  fish.swimPosition = {700, 50};
  fish.velocity = {4, -3};
  fish.update();
  // Half its size keeps the whole fish inside the side at 640 and below the surface at 200.
  expectNear(fish.swimPosition, {640 - size.width / 2, 200 + size.height / 2});
  expectNear(fish.velocity, {-4, 3});
  EXPECT_GT(fish.toStage({0, 10}).y, fish.y);
}

TEST_F(SteeringFish, KeepsItsPlaceAndCourseHoweverLongItIsHeld) {
  fish.dragged = true;
  for (int tick = 0; tick < 1000; ++tick) {
    fish.update();
    fish.wander();
  }
  expectNear(fish.swimPosition, {320, 300});
  expectNear(fish.velocity, {1, 0});
}

}  // namespace
}  // namespace pebblewick

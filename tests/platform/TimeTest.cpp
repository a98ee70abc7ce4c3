/*
 * Moves a scheduler's clock by set spans and checks what timers, tweens, delayed calls, flights
 * and sounds have done by then. Counts and positions can be exact because they follow from that
 * clock and the frame rate. What a test starts belongs to the fixture's scene or to a child owner,
 * and several tests close or clear an owner to see what ends with it.
 */
#include <gmock/gmock.h>

#include "platform/display/FlyTransition.h"
#include "tests/support/TestApp.h"

namespace pebblewick {
namespace {

class Time : public testing::Test, public TestRuntime {
 protected:
  Scene scene{runtime, "menu"};
};

TEST_F(Time, ATimerKeepsItsDelayUnlessFramePacedOrInTheBackground) {
  Timer steady(scene);
  Timer paced(scene);
  steady.every(10ms, [] {});
  paced.every(10ms, [] {});
  paced.pace = Timer::Pace::Frame;
  steady.start();
  paced.start();
  run(3s);
  EXPECT_EQ(steady.count(), 300);
  // Once a frame at 30 frames a second gives 90 in 3 s, however short the delay.
  EXPECT_EQ(paced.count(), 90);

  // Jumps an hour without a frame in between, so the next frame finds all of it due. It makes up
  // for 100 ms, which is 10 ticks.
  runtime.scheduler.advanceTo(now() + 1h);
  runFrames();
  EXPECT_EQ(steady.count(), 310) << "a stall is caught up by 100 ms only";

  runtime.scheduler.frameRate = 1;
  run(3s);
  // At one frame a second, as in the background, a 10 ms timer ticks once a frame: 310 + 3.
  EXPECT_EQ(steady.count(), 313);
}

TEST_F(Time, ATickCanStopOrCloseTheTicksThatAreDueAfterIt) {
  Owner play = scene.child();
  Timer stopped(scene);
  Timer closed(play);
  stopped.every(5ms, [&] { stopped.stop(); });
  closed.every(5ms, [&] { play.close(); });
  stopped.start();
  closed.start();
  // A frame lasts about 33 ms, so several 5 ms ticks are due in it. The first one must call off
  // the rest.
  runFrames();
  // Starting a timer whose owner is closed does nothing, so its count stays at 1.
  closed.start();
  run(1s);
  EXPECT_EQ(stopped.count(), 1);
  EXPECT_EQ(closed.count(), 1);
}

TEST_F(Time, AHeldTimerComesBackAsItsUserLeftIt) {
  Timer timer(scene);
  timer.every(100ms, [] {});
  timer.hold(true);
  // Letting go of a timer that was not running must not start it.
  timer.hold(false);
  run(1s);
  timer.hold(true);
  // A start during a hold is remembered and takes effect when the hold ends.
  timer.start();
  run(1s);
  EXPECT_EQ(timer.count(), 0);
  timer.hold(false);
  run(1s);
  EXPECT_EQ(timer.count(), 10);
}

TEST(Easing, FollowsItsCurves) {
  // The strong curves are fifth powers: 1 - 0.5^5 = 0.96875, and for the first half of InOut 16 *
  // 0.25^5 = 0.015625.
  EXPECT_DOUBLE_EQ(eased(Ease::StrongOut, 0.5), 0.96875);
  EXPECT_DOUBLE_EQ(eased(Ease::StrongIn, 0.5), 0.03125);
  EXPECT_DOUBLE_EQ(eased(Ease::StrongInOut, 0.25), 0.015625);
  EXPECT_DOUBLE_EQ(eased(Ease::StrongInOut, 0.75), 0.984375);
  EXPECT_NEAR(eased(Ease::BackInOut, 0.25), -0.1, 0.001);
  EXPECT_NEAR(eased(Ease::BackInOut, 0.75), 1.1, 0.001);
}

TEST_F(Time, ATweenEndsOnTimeAtAnyFrameRateAndFinishesOnce) {
  Node node;
  int finished = 0;
  animate(scene, 2s).to(node.rotation, 540).move(node, {10, 20}).then([&] { ++finished; });
  runtime.scheduler.frameRate = 1;
  runFrames();
  EXPECT_EQ(node.position(), (Point{5, 10}));
  // Halfway to 540 is 270, which a node reports as -90.
  EXPECT_EQ(node.rotation, -90);
  runFrames();
  EXPECT_EQ(finished, 1);
  runFrames(2);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(node.position(), (Point{10, 20}));
}

TEST_F(Time, WhatAnOwnerHeldFallsSilentAndIsFreed) {
  Owner cleared = scene.child();
  Owner closed = scene.child();
  const Owner inner = closed.child();
  std::string ran;
  after(cleared, 1s, [&] { ran += "old "; });
  after(inner, 1s, [&] { ran += "inner "; });
  after(scene, 1s, [&] { ran += "stopped "; }).stop();
  // A cleared owner can be used again, so "new" runs. A closed one takes its children with it and
  // accepts nothing more, so "late" never runs.
  cleared.clear();
  closed.close();
  after(cleared, 1s, [&] { ran += "new"; });
  after(closed, 1s, [&] { ran += "late "; });
  run(2s);
  EXPECT_EQ(ran, "new");
  EXPECT_EQ(runtime.scheduler.load(), 0);
}

TEST_F(Time, AFlightStartsAndEndsBeyondTheScreen) {
  Shape picture;
  picture.fillRect({-20, -10, 40, 20}, kBlack);
  stage.add(picture, {300, 100});
  flyIn(scene, picture, ScreenSide::BottomRight, 1s, Ease::StrongIn);
  // The picture reaches 20 across and 10 down from its position, so at (640 + 20, 400 + 10) it
  // just touches the corner from outside.
  EXPECT_EQ(picture.position(), (Point{660, 410}));
  run(1s);
  flyOut(scene, picture, 1s, Ease::StrongIn);
  run(1s);
  EXPECT_EQ(picture.position(), (Point{-20, 100}));
}

TEST_F(Time, ASoundEndsByTheClockAndOnlyALoopEndsWithItsOwner) {
  Owner game = scene.child();
  const Duration length = scene.library().recording("cTry")->length();
  int ended = 0;
  scene.sound("cTry").play().onEnd(scene, [&] { ++ended; });
  Channel cut = scene.sound("cTry").play();
  // Adds 10 so that a wrong call would show in the count: a sound that is stopped early does not
  // report its end.
  cut.onEnd(scene, [&] { ended += 10; });
  const Channel loop = scene.sound("cTry").loop(game, 0.5, 100ms);
  run(length - 100ms);
  cut.stop();
  EXPECT_EQ(ended, 0);
  run(5s);
  EXPECT_EQ(ended, 1);
  // The loop began 100 ms into the recording and wraps at its length.
  EXPECT_EQ(loop.position(), (now() + 100ms) % length);

  scene.sound("cGreatJob").play();
  scene.close();
  runFrames();
  EXPECT_THAT(sounding(), testing::ElementsAre("cGreatJob"));
}

}  // namespace
}  // namespace pebblewick

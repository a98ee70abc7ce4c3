/*
 * Catches fish by dragging them to the net, and checks the levels, the sounds, the cross for a
 * wrong fish and the tutorial. `pickUp` waits for a fish that can be reached and leaves the
 * pointer pressed, so its caller has to move and release. `bring` makes a whole catch of it, and
 * `catchAll` repeats that for the shape the instruction names. A stored `tutDone` of 1 makes the
 * game start with its levels instead of the demonstration, so `openAgain` sets it before `open`.
 */
#include <gmock/gmock.h>

#include "tests/support/TestApp.h"

namespace pebblewick {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class CatchTheShapeFish : public testing::Test, public TestApp {
 protected:
  int& tutDone = store.records["fish"]["tutDone"];

  void openAgain() {
    tutDone = 1;
    open("Shapes1");
    run(1s);
  }

  /// The fish of that shape that are not in the net.
  std::vector<Node*> swimming(const std::string& shape) const {
    std::vector<Node*> found = all("c" + shape + "Fish");
    std::ranges::copy(all("c" + shape + "Fish1"), std::back_inserter(found));
    // A fish in the net is still found by its symbol, and an alpha below 1 tells it apart.
    std::erase_if(found, [](Node* fish) { return fish->alpha < 1; });
    return found;
  }

  std::string askedShape() const {
    static const std::map<char, std::string> kByInitial = {
        {'T', "Triangle"}, {'R', "Rectangle"}, {'C', "Circle"}, {'S', "Square"}};
    return kByInitial.at(textAfter("Drag all ").front());
  }

  /// Waits until a fish of that shape is in plain sight and clear of the net, and presses on it.
  Node& pickUp(const std::string& shape) {
    Node* found = nullptr;
    runUntil([&] {
      for (Node* fish : swimming(shape)) {
        // Asks the stage what a press at this point would hit, since a fish covered by something
        // else cannot be picked up. If several fish qualify, the last one is taken.
        if (fish->x < 400 && fish->contains(stage.targetAt(fish->position()))) found = fish;
      }
      return found != nullptr;
    });
    press(found->position());
    return *found;
  }

  /// A quick drag, which is a swipe as well.
  void bring(const std::string& shape) {
    pickUp(shape);
    moveTo(the("cNet").position());
    // Lets the game tick with the fish in the net while the finger is still down. The flick test
    // further down covers the lift without such a tick.
    runFrames();
    release();
  }

  void catchAll() {
    for (int i = 0; i < 4; ++i) bring(askedShape());
  }

  void swipe() { drag({300, 330}, {100, 330}); }
};

TEST_F(CatchTheShapeFish, FourLevelsLeadToTheEndPanel) {
  openAgain();
  EXPECT_THAT(heard(), ElementsAre("cAudio1", "cBubbles", "cAudio6"));
  for (const std::string shape : {"Triangle", "Rectangle", "Circle", "Square"}) {
    ASSERT_EQ(askedShape(), shape);
    EXPECT_EQ(swimming("Triangle").size(), 4);
    const std::vector<Node*>& field = the("cNet").parent()->children();
    EXPECT_THAT(swimming(shape), Contains(field.back()));
    for (int left = 4; left > 0; --left) {
      ASSERT_FALSE(sees("next"));
      bring(shape);
      EXPECT_EQ(swimming(shape).size(), left - 1);
      run(2s);
      if (shape == "Rectangle" && left == 3) snapshot("Shapes1-play");
    }
    if (shape == "Circle") snapshot("Shapes1-done");
    EXPECT_THAT(sounding(), testing::IsSupersetOf({"cBubbles", "cAudio6"}));
    // Covers both ways to go on: a swipe after the rectangles, the button after the other shapes.
    shape == "Rectangle" ? swipe() : tap("next");
  }
  EXPECT_THAT(heard().back(), AnyOf("cGreatJob", "cVeryGood"));
  awaitEndPanel();
  snapshot("Shapes1-end");
  leaveFor(3s);
  EXPECT_THAT(sounding(), IsEmpty());
  tap("exit");
  EXPECT_EQ(askedShape(), "Triangle");
}

TEST_F(CatchTheShapeFish, TheQuickDragOfTheLastFishIsNotTheSwipeThatGoesOn) {
  openAgain();
  catchAll();
  EXPECT_TRUE(sees("next"));
  tap({100, 330});
  // The press at 300 and the lift at 100 come without a move between them, after a tap at the very
  // point where the swipe ends. The 200 pixels can be read only from the press and the lift
  // themselves.
  contacts.down(Contacts::kMouse, {300, 330});
  contacts.up(Contacts::kMouse, {100, 330});
  EXPECT_EQ(askedShape(), "Rectangle");
  swipe();
  EXPECT_EQ(askedShape(), "Rectangle");
  catchAll();
  EXPECT_TRUE(sees("next"));
}

TEST_F(CatchTheShapeFish, AWrongFishIsLetGoUnderTheFinger) {
  openAgain();
  heard();
  const Node& fish = pickUp("Square");
  moveTo(the("cNet").position() - Point{60, 0});
  runFrames(8);
  snapshot("Shapes1-wrong");
  EXPECT_THAT(heard(), Contains("cWrongMusic"));
  EXPECT_TRUE(sees("cWrong"));
  moveTo({100, 100});
  release();
  // `pickUp` takes only fish left of 400, and the finger has ended at 100. An x beyond 400 shows
  // that the fish stayed near the net and did not follow.
  EXPECT_GT(fish.x, 400);
  EXPECT_EQ(swimming("Square").size(), 4);
  pickUp("Triangle");
  EXPECT_FALSE(sees("cWrong"));
}

TEST_F(CatchTheShapeFish, TheCrossOutlastsTheLiftOfTheFingerThatEarnedIt) {
  openAgain();
  const Node& fish = pickUp("Square");
  moveTo(the("cNet").position());
  runFrames();
  // Makes sure that the lift falls on the fish itself, where it could pass for a new tap on it and
  // clear the cross.
  ASSERT_TRUE(fish.contains(stage.targetAt(stage.pointer())));
  release();
  run(1s);
  EXPECT_TRUE(sees("cWrong"));
}

TEST_F(CatchTheShapeFish, AFishFlickedIntoTheNetBetweenTwoTicksIsCaught) {
  openAgain();
  pickUp("Triangle");
  moveTo(the("cNet").position());
  release();
  runFrames();
  EXPECT_EQ(swimming("Triangle").size(), 3);
}

TEST_F(CatchTheShapeFish, ATapFrightensAFishForAMoment) {
  openAgain();
  const Node& fish = pickUp("Triangle");
  moveTo({320, 200});
  release();
  const auto speed = [&] {
    const Point before = fish.position();
    runFrames();
    return (fish.position() - before).length();
  };
  // Gives the fish time to reach its ordinary speed after the drag, so that the change below is
  // due to the tap alone: 2 before it, 3.8 ten frames later and 2 again after 14 more.
  runFrames(25);
  EXPECT_NEAR(speed(), 2, 1e-6);
  tap(fish.position());
  runFrames(10);
  EXPECT_NEAR(speed(), 3.8, 1e-6);
  runFrames(14);
  EXPECT_NEAR(speed(), 2, 1e-6);
}

TEST_F(CatchTheShapeFish, TheBackgroundSilencesBothLoopsUntilTheReturn) {
  openAgain();
  runtime.setActive(false);
  EXPECT_THAT(sounding(), IsEmpty());
  runtime.setActive(true);
  // Sorted by name, unlike `heard()`, which keeps the order in which the sounds started.
  EXPECT_THAT(sounding(), ElementsAre("cAudio1", "cAudio6", "cBubbles"));
  tap("backGame");
  runFrames();
  EXPECT_THAT(sounding(), IsEmpty());
}

TEST_F(CatchTheShapeFish, TheFirstPlayShowsOneCatchGuidesTheNextAndTakesAnyFish) {
  open("Shapes1");
  EXPECT_TRUE(reads("Drag any fish into the net"));
  runFrames();
  bring("Circle");
  EXPECT_EQ(swimming("Circle").size(), 4);
  runUntil([this] { return sees("cMouseHand"); }, 2s);
  run(1s);
  snapshot("Shapes1-intro");
  heard();
  runUntil([this] { return sees("cArrow"); }, 4s);
  snapshot("Shapes1-hint");

  const Node& fish = pickUp("Triangle");
  moveTo({200, 300});
  release();
  run(1s);
  EXPECT_EQ(fish.position(), (Point{200, 300}));
  EXPECT_EQ(the("cArrow").position(), fish.position());
  drag(fish, the("cNet"));
  runFrames();
  EXPECT_FALSE(sees("cArrow"));

  bring("Square");
  EXPECT_EQ(tutDone, 0);
  bring("Circle");
  // Three catches by the player and the demonstrated one make four.
  EXPECT_THAT(heard(), testing::AllOf(testing::SizeIs(4), testing::Each("cRightMusic")));
  EXPECT_EQ(tutDone, 1);
  tap("next");
  EXPECT_EQ(askedShape(), "Triangle");
}

TEST_F(CatchTheShapeFish, AFishThatStandsStillDoesNotBarTheBackButton) {
  open("Shapes1");
  runUntil([this] { return sees("cArrow"); }, 7s);
  const Point back = the("backGame").position() + Point{-10, 10};
  const Node& fish = pickUp("Rectangle");
  moveTo(back);
  release();
  // The tap below proves something only if the fish really lies over the button.
  ASSERT_LT((fish.position() - back).length(), 30);
  tap(back);
  EXPECT_FALSE(inGame());
}

TEST_F(CatchTheShapeFish, LeavingDuringTheDemonstrationBringsItBack) {
  open("Shapes1");
  runUntil([this] { return sees("cMouseHand"); }, 2s);
  tap("backGame");
  run(3s);
  open("Shapes1");
  EXPECT_TRUE(reads("Drag any fish into the net"));
}

}  // namespace
}  // namespace pebblewick

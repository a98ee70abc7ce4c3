/*
 * Checks which node a pointer event is aimed at and which events a run of presses, moves and
 * releases gives. The fixture's listeners sit on the stage and add each event they hear to one
 * string as "kind:target ", so a test compares a whole sequence at once. taken() hands over that
 * string and empties it, so the next check starts afresh.
 */
#include <gtest/gtest.h>

#include "tests/support/TestApp.h"

namespace pebblewick {
namespace {

class Pointers : public testing::Test, public TestRuntime {
 protected:
  Pointers() {
    stage.name = "stage";
    holder.name = "holder";
    stage.add(holder);
    for (auto [kind, word] : {std::pair{Pointer::Press, "press"},
                              {Pointer::Release, "release"},
                              {Pointer::Tap, "tap"},
                              {Pointer::Swipe, "swipe"}}) {
      stage.on(kind, scene, [this, text = std::string(word)](const PointerEvent& event) {
        events += text + ":" + event.target.name + " ";
      });
    }
  }

  Shape& addSquare(const std::string& name, double left) {
    Shape& square = holder.add(scene.make<Shape>(), {left, 0});
    square.name = name;
    square.fillRect({0, 0, 100, 100}, kBlack);
    return square;
  }

  std::string taken() { return std::exchange(events, ""); }

  Scene scene{runtime, "menu"};
  Node holder;
  std::string events;
};

TEST_F(Pointers, HitWhatIsPaintedAndPassThroughWhatIgnoresThem) {
  addSquare("under", 0).alpha = 0;
  // The ghost spans 50 to 150. At 75 the pointer falls through it to "under", which takes it even
  // at alpha 0. At 125 nothing else is painted, so the ghost's parent gets it.
  addSquare("ghost", 50).pointing = Pointing::Ignored;
  addSquare("hidden", 0).visible = false;
  Clip round(scene, "cBack");
  round.name = "round";
  stage.add(round, {400, 200});

  EXPECT_EQ(stage.targetAt({75, 50}).name, "under");
  EXPECT_EQ(stage.targetAt({125, 50}).name, "holder");
  EXPECT_EQ(stage.targetAt({440, 240}).name, "round");
  EXPECT_EQ(stage.targetAt({470, 270}).name, "stage") << "the clear corner of a picture";
}

TEST_F(Pointers, TapOnlyOnOneTargetAndSwipeOnlyWhenQuick) {
  addSquare("a", 0);
  addSquare("b", 100);
  tap({50, 50});
  EXPECT_EQ(taken(), "press:a release:a tap:a ");
  drag({50, 50}, {150, 50});
  // The release goes to the node under the pointer, but the swipe goes to the node that was
  // pressed. Two different targets make no tap.
  EXPECT_EQ(taken(), "press:a release:b swipe:a ");
  press({50, 50});
  // The same path as the drag above, but a second's wait makes it too slow for a swipe.
  run(1s);
  moveTo({150, 50});
  release();
  EXPECT_EQ(taken(), "press:a release:b ");
}

TEST_F(Pointers, EveryPressGetsItsRelease) {
  addSquare("a", 0);
  press({50, 50});
  leaveFor(1s);
  release();
  // One release, although both leaving and release() could end the press, and no tap.
  EXPECT_EQ(taken(), "press:a release:a ");
  press({50, 50});
  moveTo({-500, 900});
  release();
  // The pointer is clamped to the stage, so (-500, 900) becomes (0, 400).
  EXPECT_EQ(stage.pointer(), (Point{0, 400}));
  EXPECT_EQ(taken(), "press:a release:stage swipe:a ");
}

TEST_F(Pointers, AListenerAddedDuringATapHearsItOnlyFurtherUp) {
  Shape& square = addSquare("a", 0);
  std::string heardBy;
  square.onTap(scene, [&] {
    square.onTap(scene, [&] { heardBy += "square "; });
    holder.onTap(scene, [&] { heardBy += "holder "; });
    // Taking the holder off the stage in the middle of the tap does not cut its way up: the holder
    // and the stage still hear it.
    holder.remove();
  });
  tap({50, 50});
  EXPECT_EQ(heardBy, "holder ");
  EXPECT_EQ(taken(), "press:a release:a tap:a ");
}

TEST_F(Pointers, ADragStaysInBoundsAndIgnoresOtherFingers) {
  Shape& card = addSquare("card", 0);
  card.on(Pointer::Press, scene, [&] {
    stage.startDrag(scene, card, Grip::AsPressed, Rect{0, 0, 300, 50});
  });
  press({10, 10});
  run(5s);
  contacts.down(7, {500, 300});
  contacts.moved(7, {400, 300});
  contacts.up(7, {400, 300});
  hover({200, 200});
  EXPECT_EQ(card.position(), (Point{0, 0}));
  // The card was gripped 10 in from its corner, so it would go to (100, 200). The bounds hold its
  // y at 50.
  moveTo({110, 210});
  EXPECT_EQ(card.position(), (Point{100, 50}));
  EXPECT_EQ(taken(), "press:card ");
}

TEST_F(Pointers, APalmThatCameFirstGivesWay) {
  addSquare("a", 0);
  contacts.down(7, {500, 300});
  run(2s);
  tap({50, 50});
  contacts.up(7, {500, 300});
  // The second finger ends the palm's press before its own begins, without a tap on the stage.
  // Lifting the palm later adds nothing.
  EXPECT_EQ(taken(), "press:stage release:stage press:a release:a tap:a ");
}

TEST_F(Pointers, TheMouseFollowsWhatComesAndGoesUnderIt) {
  stage.cursor = Cursor::Hidden;
  hover({50, 50});
  EXPECT_EQ(stage.currentCursor(), Cursor::Hidden);
  {
    Shape button;
    button.fillRect({0, 0, 100, 100}, kBlack);
    holder.add(button).onTap(scene, [] {});
    // The mouse has not moved since the button came under it, so it takes a frame to change the
    // cursor.
    runFrames();
    EXPECT_EQ(stage.currentCursor(), Cursor::Button);
    contacts.down(Contacts::kMouse, {50, 50});
  }
  // The pressed button is gone by now, so the release falls to the stage and there is no tap.
  contacts.up(Contacts::kMouse, {50, 50});
  EXPECT_EQ(stage.currentCursor(), Cursor::Hidden);
  EXPECT_EQ(taken(), "press: release:stage ");
}

}  // namespace
}  // namespace pebblewick

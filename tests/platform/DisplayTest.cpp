/*
 * Checks how clips, nodes and text fields behave, using small libraries that the tests write into
 * a temporary folder. Files go in first, then clips are made by symbol name through the fixture's
 * one scene. Many expected numbers follow from a square of 20 units centred on its origin.
 */
#include <gmock/gmock.h>

#include "tests/support/TempFolder.h"
#include "tests/support/TestApp.h"

namespace pebblewick {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr std::string_view kSquare =
    R"(<svg viewBox="-10 -10 20 20"><rect x="-10" y="-10" width="20" height="20"/></svg>)";

/// A library of its own, which a test fills before it asks for the scene.
class Display : public testing::Test {
 protected:
  // Clips of the game library find this symbol by its bare name, though it lies under common.
  Display() { folder.write("common/shapes/square.svg", kSquare); }

  Scene& scene() { return made ? *made : made.emplace(app.runtime, "game"); }

  // The order of these members matters: each is built from those above it and destroyed before
  // them.
  TempFolder folder;
  Assets assets{folder.path};
  TestRuntime app{1, assets};
  std::optional<Scene> made;
};

TEST_F(Display, AClipPlaysItsKeysRangesStopsAndJumps) {
  folder.write("game/walk.json", R"({
    "frames": 8, "labels": {"fall": 6}, "stops": [8], "jumps": {"5": 1},
    "children": [
      {"symbol": "square", "name": "body", "keys": [{"frame": 1, "x": 0}, {"frame": 5, "x": 40}]},
      {"symbol": "square", "name": "dust", "frames": [6, 7]}]})");
  Clip& clip = app.stage.add(scene().make<Clip>("walk"));
  int starts = 0;
  clip.onFrame(1, scene(), [&] { ++starts; });
  // The keys of body give only x, so a y set by hand outlasts them.
  clip.child("body").y = 7;

  app.runFrames(7);
  // Halfway from x 0 at frame 1 to 40 at frame 5 is frame 3, reached again after the jump from 5
  // back to 1.
  EXPECT_EQ(clip.child("body").position(), (Point{20, 7}));
  EXPECT_EQ(starts, 1);
  EXPECT_FALSE(app.sees("dust"));
  clip.gotoAndPlay("fall");
  EXPECT_TRUE(app.sees("dust"));
  // Five frames from 6 would run past the end, but the stop holds the clip at 8.
  app.runFrames(5);
  EXPECT_EQ(clip.currentFrame(), 8);
}

TEST_F(Display, AFaultySymbolIsReportedWithItsLibraryAndName) {
  const std::vector<std::array<std::string, 3>> cases = {
      {"cut.json", R"({"children": [)", "cut of library game is malformed"},
      {"typo.json", R"({"children": [{"symbol": "square", "rotaton": 1}]})", "unknown key rotaton"},
      {"late.json", R"({"children": [{"symbol": "square", "frames": [2]}]})", "no frame 2"},
      {"loop.json", R"({"children": [{"symbol": "loop"}]})", "contains itself"},
      {"lost.json", R"({"children": [{"symbol": "gone"}]})", "gone of library game is missing"},
      {"flat.svg", "<svg/>", "no viewBox"},
  };
  for (const auto& [file, text, message] : cases) folder.write("game/" + file, text);
  folder.write("game/noise.ogg", "not a sound");
  for (const auto& [file, text, message] : cases) {
    const std::string name = file.substr(0, file.find('.'));
    EXPECT_THAT([&] { Clip(scene(), name); }, ThrowsMessage<AssetError>(HasSubstr(message)));
  }
  EXPECT_THROW(scene().sound("noise").play(), AssetError);
}

TEST_F(Display, BoundsFollowTurnsAndHiddenChildren) {
  Node holder;
  holder.add(scene().make<Clip>("square")).rotation = 405;
  holder.add(scene().make<Clip>("square"), {90, 0}).visible = false;
  holder.scaleX = 2;
  // Turned by 45 degrees, the first square reaches 10 * sqrt(2) to the left; the hidden one still
  // counts and reaches 90 + 10 to the right.
  EXPECT_NEAR(holder.width(), 2 * (100 + 10 * std::sqrt(2)), 1e-9);
  EXPECT_EQ(holder.children().front()->rotation, 45);
}

TEST_F(Display, ATurnAboutAnAxisIsSeenInPerspective) {
  Clip& card = app.stage.add(scene().make<Clip>("square"), kStage.centre());
  card.setScale(10);
  card.rotationY = 60;
  const Point near = card.toStage({10, 10}) - kStage.centre();
  const Point far = card.toStage({-10, 10}) - kStage.centre();
  // Both corners lie 100 below the centre when flat; the turn brings one nearer, which enlarges
  // it, and takes the other away.
  EXPECT_NEAR(near.y, 116.4, 0.1);
  EXPECT_NEAR(far.y, 87.7, 0.1);
  EXPECT_EQ(&app.stage.targetAt(kStage.centre() + near * 0.98), &card);
  // This point is inside the card's bounding box but below its shortened far edge, so a hit test
  // by box alone would fail here.
  EXPECT_NE(&app.stage.targetAt(kStage.centre() + Point{far.x + 1, 100}), &card);
}

TEST_F(Display, InAStretchedGamePlacesAreStretchedButPicturesAreNot) {
  Node game;
  app.stage.add(game).stretchToStage({640, 600});
  Clip& needle = game.add(scene().make<Clip>("square"), {300, 300});
  needle.scaleY = 5;
  // The game's 600 units fill 400 of the stage, so a picture 20 * 5 = 100 high on the stage
  // measures 100 * 600 / 400 = 150 in the game.
  EXPECT_NEAR(needle.height(), 150, 1e-9);
  needle.rotation = 90;
  EXPECT_NEAR(needle.stageBounds().width, 100, 1e-9);
  EXPECT_NEAR(needle.stageBounds().height, 20, 1e-9);
  EXPECT_NEAR(needle.stageBounds().centre().y, 200, 1e-9);
}

TEST_F(Display, TextGrowsAroundItsAnchorAndWrapsInABox) {
  TextField field(scene(), {.size = 20, .leading = 3}, anchor::kTop, "one two three");
  const double whole = field.width();
  EXPECT_EQ(field.bounds(), (Rect{-whole / 2, 0, whole, 28}));

  field.setFormat({.size = 20, .letterSpacing = 2}, 4, 7);
  // Characters 4 to 6, the word "two", each gain 2; the end index 7 is exclusive.
  EXPECT_NEAR(field.width(), whole + 6, 1e-9);
  field.setText("one two three\n4");
  // One unit too narrow for the first line, the box breaks it in two, and the newline adds a
  // third.
  field.setBox({whole - 1, 0});
  EXPECT_EQ(field.numLines(), 3);
  // Leading counts only between lines, hence twice for three.
  EXPECT_EQ(field.height(), 3 * 24 + 2 * 3 + 4);
}

}  // namespace
}  // namespace pebblewick

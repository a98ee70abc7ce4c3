/*
 * Walks through the menu by taps and checks what is on the stage: the splash, the grid of topics
 * and the grids of games. Slides take time, so a test runs the clock on before it looks, or stops
 * partway to tap during a slide.
 */
#include <gmock/gmock.h>

#include "tests/support/TestApp.h"

namespace pebblewick {
namespace {

TEST(Splash, GoesAfterFiveSecondsOrAtATapThatDoesNothingElse) {
  TestApp waiting;
  EXPECT_THAT(waiting.log, testing::ElementsAre("Menu : 1"));
  waiting.run(4900ms);
  waiting.snapshot("menu-splash");
  EXPECT_TRUE(waiting.sees("cSplash"));
  waiting.run(100ms);
  EXPECT_FALSE(waiting.sees("cSplash"));

  TestApp tapping;
  // Aims at a topic beneath the splash. If the tap reached it, its grid with the "back" button
  // would be open after 2 s.
  tapping.tap(tapping.the("Topic0").position());
  tapping.run(2s);
  tapping.snapshot("menu-topics");
  EXPECT_FALSE(tapping.sees("cSplash") || tapping.sees("back"));
}

TEST(Menu, EachTopicShowsItsGamesThreeToARow) {
  TestApp app;
  for (const TopicEntry& topic : menuTopics()) {
    app.browseTo(topic.games.front().menuId);
    app.snapshot("menu-" + topic.games.front().menuId);
    EXPECT_TRUE(app.reads(topic.title));
    for (int i = 0; i < std::ssize(topic.games); ++i) {
      const auto [row, column] = std::div(i, 3);
      const Node& icon = app.the(topic.games[i].menuId);
      // Game 4, counted from 0, is in row 1 and column 1, so its icon starts at (245, 234).
      EXPECT_EQ(icon.stageBounds(), (Rect{45.0 + column * 200, 54.0 + row * 180, 150, 150}));
      EXPECT_EQ(&app.stage.targetAt(icon.position()), &icon);
    }
  }
}

TEST(Menu, TakesNoTapsWhileAGridSlidesOrThroughAGrid) {
  TestApp app;
  app.tap("cSplash");
  const Point lastTile = app.the("Topic5").position();
  app.tap("Topic0");
  // Still sliding, so neither of the next two taps may count.
  app.run(800ms);
  app.tap("Numbers2");
  app.tap("back");
  app.run(2s);
  // The topic's tile was here before the grid of games covered it.
  app.tap(lastTile);
  app.run(2s);
  EXPECT_FALSE(app.inGame() || app.reads("Shapes"));

  app.tap("back");
  // Now the grid slides out, and a tap on the tile coming back must not open it.
  app.run(500ms);
  app.tap(lastTile);
  app.run(2s);
  EXPECT_FALSE(app.sees("back"));
}

TEST(Menu, AnIconWithoutAGameStartsNothing) {
  TestApp app(1, {});
  app.browseTo("Add1");
  app.tap("Add1");
  // The tap on the icon must not leave the menu locked, so "back" still works.
  app.tap("back");
  app.run(1s);
  EXPECT_FALSE(app.inGame() || app.sees("back"));
}

}  // namespace
}  // namespace pebblewick

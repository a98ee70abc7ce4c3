/*
 * Checks the row of bees, the clock, the end panel and the rule for best scores apart from the
 * games. The clock is ticked by hand, while the bees and the panel move as time is run. The best
 * score rule needs just a store in memory.
 */
#include <gmock/gmock.h>

#include "kit/frame/GameFrame.h"
#include "kit/widgets/cTimer.h"
#include "kit/widgets/cTries.h"
#include "tests/support/TestApp.h"

namespace pebblewick {
namespace {

class Widgets : public testing::Test, public TestRuntime {
 protected:
  Scene scene{runtime, "Numbers2"};
};

TEST_F(Widgets, BeesLeaveFromTheLeftAndTheRowClosesUpWhenANewOneHasLanded) {
  cTries tries(scene, {.lives = 5});
  tries.addBees();
  const std::vector<Node*> bees = all("cBee");
  const double width = bees[0]->width();
  // Five bees stand a width and 5 apart with the third at 320, so the first is two such steps to
  // the left.
  EXPECT_DOUBLE_EQ(bees[0]->x, 320 - 2 * (width + 5));
  EXPECT_DOUBLE_EQ(bees[0]->bounds().bottom(), 395);

  tries.fly();
  tries.fly();
  tries.addLife();
  // Five and the new one, less the two in flight.
  EXPECT_EQ(tries.lives() - tries.flying(), 4);
  run(4900ms);
  EXPECT_EQ(bees[2]->x, 320);
  run(100ms);
  EXPECT_EQ(all("cBee").size(), 4);
  EXPECT_DOUBLE_EQ(bees[3]->x, 320 - width / 2 - 5);
  EXPECT_EQ(the("cBee").y, bees[3]->y);

  // Four bees are left, so the last call finds none to send.
  for (int i = 0; i < 5; ++i) tries.fly();
  EXPECT_TRUE(tries.allGone());
}

TEST_F(Widgets, TheClockCountsDownTakesABonusAndTimesUpOnce) {
  cTimer& clock = stage.add(scene.make<cTimer>(cTimer::Setup{.seconds = 70, .ticksPerStep = 30}));
  Node banner;
  int timeups = 0;
  clock.timeup.connect(scene, [&] { ++timeups; });
  // Runs on from call to call, so that the steps of 30 ticks stay in line.
  int count = 0;
  const auto tick = [&](int ticks) {
    while (ticks-- > 0) clock.onTick(++count);
  };

  tick(5 * 30);
  EXPECT_EQ(textOf(clock), "1 : 05");
  clock.increaseTime(banner);
  tick(120);
  // 65 + 60 = 125 s: the 120 ticks since the bonus have taken nothing off.
  EXPECT_EQ(textOf(clock), "2 : 05");
  EXPECT_TRUE(banner.visible);
  // Five seconds past the minute, at 6 degrees each.
  EXPECT_EQ(clock.child("hand").rotation, 30);
  tick(2);
  EXPECT_FALSE(banner.visible);
  // 130 steps are more than the 125 left, so the ticks go on past zero.
  tick(130 * 30);
  EXPECT_EQ(textOf(clock), "0 : 00");
  EXPECT_EQ(timeups, 1);
}

TEST_F(Widgets, TheEndPanelTakesTapsOnlyAfterItsEntrance) {
  EndPanel& panel = stage.add(scene.make<EndPanel>(EndPanel::Setup{}), kStage.centre());
  int leaves = 0;
  panel.leaveTapped.connect(scene, [&] { ++leaves; });
  // The entrance takes 2 s, so a tap at 1.9 s is lost.
  run(1900ms);
  tap("actExit");
  run(100ms);
  tap("actExit");
  EXPECT_EQ(leaves, 1);
  EXPECT_EQ(panel.scaleX, 0.8);
}

TEST(BestScoreRule, ShowsTheBestToBeatAndKeepsTheHighest) {
  struct Case {
    int before, score, shown, stored;
    bool matched;
  };
  // A best of 0 counts as none: the score itself is shown, and matched stays false. Against a best
  // of 7, a score of 9 is stored while 7 is shown.
  for (const Case c : {Case{0, 7, 7, 7, false}, Case{7, 5, 7, 7, false}, Case{7, 7, 7, 7, true},
                       Case{7, 9, 7, 9, true}, Case{0, 0, 0, 0, false}}) {
    MemoryStore store;
    store.records["game"]["best"] = c.before;
    Record record(store, "game");
    const BestScore best = keepBestScore(record, "best", c.score);
    EXPECT_EQ(std::tuple(best.toBeat(), record.get("best"), best.matched()),
              std::tuple(c.shown, c.stored, c.matched));
  }
}

}  // namespace
}  // namespace pebblewick

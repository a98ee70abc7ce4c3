/*
 * Plays the skip-counting game through taps and a clock that the tests move on, and checks what is
 * shown, heard and stored. `choose` scripts the random number and taps a step. `swing` then works
 * out the next brick from the texts on the stage, taps it and waits until the player has landed.
 * The score is read afresh for each brick, so a tap that counts changes what `nextBrick` returns.
 * `heard()` empties itself, so a call reports just the sounds since the one before.
 */
#include <gmock/gmock.h>

#include "games/patterns/Pattern3/Row.h"
#include "tests/support/TestApp.h"

namespace pebblewick {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class SkipCounting : public testing::Test, public TestApp {
 protected:
  SkipCounting() { open("Pattern3"); }

  Store::Fields& record = store.records["skipCount"];

  /// `chance` decides the start number: 0 gives 1, and nearly 1 the highest.
  void choose(int step, double chance = 0) {
    random.script = {chance};
    tap(showing("cSkipBtn", step));
  }

  Node& showing(std::string_view symbol, int number) const {
    for (Node* node : all(symbol)) {
      if (textOf(*node) == std::to_string(number)) return *node;
    }
    throw std::runtime_error("nothing shows " + std::to_string(number));
  }
  Node& brick(int number) const { return showing("cBrick", number); }

  /// Works the number out from the block, the heading and the score.
  Node& nextBrick() const {
    // The score counts the steps already taken, so the next one is the score plus 1. From 90 by 2
    // with a score of 1, that is 90 + 2 * 2 = 94.
    const int steps = std::stoi(textAfter("Score : ")) + 1;
    return brick(std::stoi(textOf("cBlock")) + steps * std::stoi(textAfter("Skip count by ")));
  }

  void awaitLanding() {
    // A line that has not appeared yet looks like one that has gone. Without this first wait the
    // second would end at once, before the swing had begun.
    runUntil([this] { return sees("cLine"); }, 100ms);
    runUntil([this] { return !sees("cLine"); }, 3s);
  }

  /// Taps the next brick as soon as all of it is on the stage.
  void swing() {
    Node& next = nextBrick();
    runUntil([&] { return Rect{0, 0, 640, 400}.contains(next.stageBounds()); }, 3s);
    tap(next);
    awaitLanding();
  }
};

TEST(SkipCountingRow, LeavesOutAllButFiveOfTheSkippedNumbersAndEndsAtEitherLimit) {
  // From 1 by 7 the row opens with the count 8, the five numbers 9 to 13 and the next count 15. Of
  // the six numbers between, 14 is dropped.
  const std::vector<int> sevens = pattern3::rowAfter(1, 7);
  EXPECT_THAT(std::vector(sevens.begin(), sevens.begin() + 8),
              ElementsAre(8, 9, 10, 11, 12, 13, 15, 16));

  struct Case {
    int step, start, bricks, last;
  };
  // Up to a step of 5 at most four numbers lie between two counts, so none drop out: 6 to 56 makes
  // 51 bricks. By 7, the numbers 8 to 89 are 82, and the 11 multiples of seven from 14 to 84 are
  // left out, which gives 71.
  for (const auto [step, start, bricks, last] :
       {Case{2, 90, 21, 112}, Case{5, 1, 51, 56}, Case{7, 1, 71, 89}, Case{9, 1, 75, 120},
        Case{10, 1, 67, 121}}) {
    const std::vector<int> row = pattern3::rowAfter(start, step);
    EXPECT_EQ(std::ssize(row), bricks) << step;
    EXPECT_EQ(row.back(), last) << step;
  }
}

// Where the bricks of the count stand depends on the step alone, and the lowest start has the
// longest row.
TEST_F(SkipCounting, EveryStepIsPlayedToTheEndOfItsRowFromItsLowestAndHighestStart) {
  struct Case {
    int step, start, score, frame;
  };
  const std::map<int, int> highestStart = {{2, 90}, {3, 70}, {5, 50}, {7, 30}, {9, 10}, {10, 10}};
  int best = 0;
  for (const auto [step, start, score, frame] : std::vector<Case>{{2, 1, 11, 1},
                                                                  {2, 90, 11, 1},
                                                                  {3, 1, 11, 1},
                                                                  {3, 70, 11, 1},
                                                                  {5, 1, 11, 1},
                                                                  {5, 50, 11, 1},
                                                                  {7, 1, 12, 1},
                                                                  {7, 28, 12, 1},
                                                                  {7, 29, 12, 3},
                                                                  {7, 30, 12, 3},
                                                                  {9, 1, 13, 3},
                                                                  {9, 10, 12, 3},
                                                                  {10, 1, 12, 3},
                                                                  {10, 10, 11, 3}}) {
    SCOPED_TRACE(testing::Message() << "by " << step << " from " << start);
    // Stays just under a whole number, so that the chance is below 1 even for the highest start.
    // For 28 of 30 it is 27.999 / 30, and 30 times that rounds up to 28.
    choose(step, (start - 0.001) / highestStart.at(step));
    ASSERT_EQ(textOf("cBlock"), std::to_string(start));
    while (!sees("endMsg")) {
      // One child waits for the view to come to rest, and the other hurries on.
      if (start == 1) run(3s);
      swing();
    }
    EXPECT_EQ(awaitEndPanel().currentFrame(), frame);
    if (start == 10) snapshot("Pattern3-end");
    EXPECT_EQ(textOf("score"), std::to_string(score));
    // The panel shows the record from before this game, or the game's own score if there was none.
    // With 11 stored, a score of 12 still shows 11 while the store already holds 12, so `best`
    // moves on between the two checks.
    EXPECT_EQ(textOf("highScore"), std::to_string(best > 0 ? best : score));
    best = std::max(best, score);
    EXPECT_EQ(record["highscore"], best);
    tap("exit");
  }
}

TEST_F(SkipCounting, TheFirstPlayHasAHandAndBackLeadsToTheChoiceAndThenToTheMenu) {
  EXPECT_THAT(heard(), ElementsAre("cCh"));
  snapshot("Pattern3-intro");
  choose(5, 0.09);
  EXPECT_EQ(record["tutorial"], 1);
  run(3s);
  EXPECT_THAT(heard(), ElementsAre("cSkip", "c5"));
  snapshot("Pattern3-hint");
  EXPECT_EQ(the("cHand").position(), brick(10).position());
  tap(the("cHand").stageBounds().centre() - Point{15, 25});
  EXPECT_TRUE(reads("Score : 1"));
  EXPECT_FALSE(sees("cHand"));

  tap("backGame");
  EXPECT_EQ(record["highscore"], 0);
  choose(2);
  EXPECT_FALSE(sees("cHand"));
  tap("backGame");
  tap("backGame");
  EXPECT_FALSE(inGame());
  EXPECT_THAT(sounding(), testing::Not(Contains("cCh")));
}

TEST_F(SkipCounting, FiveWrongBricksEndTheGameButTapsOnMarksOrDuringASwingAreFree) {
  choose(2, 0.999);
  run(3s);
  swing();
  // Tapped without `swing`, which would wait for the landing, because the taps on 95 and 96 have
  // to fall during the flight.
  tap(brick(94));
  heard();
  tap(brick(95));
  run(600ms);
  tap(brick(96));
  awaitLanding();
  tap("cRight");
  EXPECT_THAT(heard(), IsEmpty());

  // The brick stood on, one passed, and one too far ahead. A mark leaves a brick's side free, and
  // takes the second half of a double tap on its middle.
  for (const int wrong : {94, 92, 97, 97}) {
    run(500ms);
    tap(brick(wrong).toStage({-30, 0}));
    EXPECT_THAT(heard(), Contains("cWrongMusic")) << wrong;
    EXPECT_EQ(the("cWrong").parent(), &brick(wrong));
    tap(brick(wrong).toStage({}));
    EXPECT_THAT(heard(), IsEmpty());
  }
  run(1s);
  snapshot("Pattern3-wrong");
  // The fifth wrong brick, after the four of the loop. Had the taps during the swing counted, the
  // game would have ended before this one.
  tap(brick(95));
  EXPECT_EQ(awaitEndPanel().currentFrame(), 2);
  EXPECT_EQ(record["highscore"], 2);
  EXPECT_FALSE(sees("cBrick") || sees("cBee") || sees("backGame"));
  tap("actExit");
  EXPECT_FALSE(inGame());
}

TEST_F(SkipCounting, TheClockEndsTheGameAsFarAsThePlayerHasCome) {
  choose(10);
  run(269s);
  EXPECT_EQ(textOf("time"), "0 : 02");
  EXPECT_GT(the("time").stageBounds().height, 22);
  EXPECT_EQ(awaitEndPanel(4s).currentFrame(), 1);
  tap("exit");

  choose(10);
  // From 1 by 10 the row holds twelve counts, 11 to 121. Ten swings and one more tap make 11
  // points, so the clock ends this game and not the end of the row.
  for (int i = 0; i < 10; ++i) swing();
  run(3s);
  tap(nextBrick());
  run(1550ms);
  snapshot("Pattern3-play");
  EXPECT_EQ(awaitEndPanel(270s).currentFrame(), 3);
  EXPECT_EQ(textOf("score"), "11");
}

TEST_F(SkipCounting, APauseHoldsTheBricksAlsoAcrossTheBackgroundButLetsAPullEnd) {
  choose(3);
  swing();
  run(2s);
  // Taken before the tap, because the tap raises the score and `nextBrick` then means the brick
  // after this one.
  Node& target = nextBrick();
  tap(target);
  run(900ms);
  tap("cTimer");
  const Point rest = nextBrick().position();
  leaveFor(5s);
  run(1s);
  EXPECT_EQ(textOf("time"), "Paused");
  EXPECT_EQ(nextBrick().position(), rest);
  EXPECT_EQ(the("cPlayer").x, target.x);

  // The swing is over only with the next tick, which may also end the row.
  tap("cTimer");
  tap(nextBrick());
  EXPECT_TRUE(reads("Score : 2"));
  run(2s);
  tap("cTimer");
  tap(nextBrick());
  EXPECT_TRUE(reads("Score : 2"));
  tap("cTimer");
  tap(nextBrick());
  EXPECT_TRUE(reads("Score : 3"));
}

TEST_F(SkipCounting, TheArmFollowsThePointer) {
  choose(2);
  // The pointer lies up and to the right, at -45 degrees where y grows downwards. The arm is
  // turned 90 less than that, to -135.
  hover(the("cPlayer").position() + Point{100, -100});
  EXPECT_NEAR(the("arm").rotation, -135, 0.01);
}

}  // namespace
}  // namespace pebblewick

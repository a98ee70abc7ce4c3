/*
 * Tests the balloon game at two levels. The BalloonSet tests call drawSet with scripted draws and
 * check the labels and columns that come back. The PopTheBalloon tests play the whole game in the
 * test app: they wait for the balloons to reach a height, read the addition, clock and score from
 * the texts on the stage, and tap a balloon whose label does or does not match the sum. What
 * earlier plays left behind is set up in the store's record before the game opens.
 */
#include <gmock/gmock.h>

#include "games/addition/Add2/BalloonSet.h"
#include "tests/support/TestApp.h"

namespace pebblewick {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// The draws that make the addition `a` + `b`.
std::deque<double> operands(int a, int b) { return {(a + 0.5) / 120, (b + 0.5) / 120}; }

std::vector<int> labelsOf(const add2::BalloonSet& set) {
  std::vector<int> labels;
  for (const auto& balloon : set.balloons) labels.push_back(balloon.label);
  return labels;
}

TEST(BalloonSet, EverySumGetsFourDifferentLabelsInFourColumns) {
  ScriptedRandom random(1);
  for (int sum = 0; sum <= 238; ++sum) {
    for (int round = 0; round < 100; ++round) {
      // Halves the sum so that neither operand exceeds 119: 7 becomes 3 and 4, and 238 becomes 119
      // twice, whose draw of 119.5 / 120 is still below 1.
      random.script = operands(sum / 2, sum - sum / 2);
      const add2::BalloonSet set = add2::drawSet(random);
      std::set<int> labels;
      std::set<int> columns;
      for (const auto& [column, label] : set.balloons) {
        labels.insert(label);
        columns.insert(column);
      }
      ASSERT_GE(set.top, set.bottom);
      // A set drops duplicates, so four entries mean four different labels, and its first entry is
      // the smallest, so none is negative.
      ASSERT_TRUE(labels.size() == 4 && labels.contains(sum) && *labels.begin() >= 0) << sum;
      ASSERT_THAT(columns, ElementsAre(0, 1, 2, 3));
    }
  }
}

TEST(BalloonSet, WrongLabelsFollowTheirRulesWhileTheseHaveANumberLeft) {
  // The balloons are the sum, the near miss and two distractors, in this order.
  const auto labels = [](int sum, std::initializer_list<double> draws) {
    ScriptedRandom random(1);
    random.script = operands(sum, 0);
    // Fills up with zeros behind the two operands, so the draws that a case lists begin with the
    // ninth.
    random.script.resize(8, 0);
    random.script.insert(random.script.end(), draws);
    return labelsOf(add2::drawSet(random));
  };
  EXPECT_THAT(labels(45, {0.9, 0.99, 0.99, 0.5, 0.5, 0.75}), ElementsAre(45, 95, 22, 78));
  EXPECT_THAT(labels(119, {0.9, 0.99, 0.3, 0.25, 0.6}), ElementsAre(119, 139, 89, 190));
  // Even a sum as small as 2 gets three other labels, and none of them is negative.
  EXPECT_THAT(labels(2, {0.9, 0, 0}), ElementsAre(2, 1, 3, 0));
}

class PopTheBalloon : public testing::Test, public TestApp {
 protected:
  // Refers into the store itself, so a test can plant an earlier best before opening and read
  // afterwards what the play has saved.
  Store::Fields& record = store.records["addBalloons"];

  // Opens the game as for a child who has played before. Tests that want the hints of the first
  // play call open directly.
  void openAgain() {
    record["tutorial"] = 1;
    open("Add2");
  }

  // Reads both operands off the stage. For 111 above +17, the first stoi stops after 111 and the
  // second starts at the plus sign, which it accepts, so the result is 128. An answer line that
  // follows does not disturb either.
  int sum() const {
    const std::string addition = textOf("additionText");
    return std::stoi(addition) + std::stoi(addition.substr(addition.find('+')));
  }

  /// Waits until the labels have risen into view.
  void awaitBalloons(double height = 370) {
    // y shrinks as the balloons rise, so a smaller height means a longer wait.
    runUntil([=, this] { return sees("balloon") && the("balloon").y < height; });
  }

  void awaitEscape() {
    // Balloons only rise, so one below the stage's lower edge belongs to the next set. Call
    // awaitBalloons first, or a set that has yet to appear ends the wait at once.
    runUntil([this] { return the("balloon").y > kStage.height; });
  }

  void pop(bool rightly) {
    for (Node* balloon : all("balloon")) {
      // Leaves right after the tap, because the tap may change the very balloons that this loop
      // goes through.
      if ((std::stoi(textOf(*balloon)) == sum()) == rightly) return tap(*balloon);
    }
    FAIL() << "no such balloon";
  }

  void answerRightly(int times) {
    for (int i = 0; i < times; ++i) {
      awaitBalloons();
      pop(true);
    }
  }

  int secondsLeft() const {
    const std::string time = textOf("time");
    // A clock at 2:05 gives 2 * 60 + 5 = 125.
    return std::stoi(time) * 60 + std::stoi(time.substr(time.find(':') + 1));
  }

  double riseIn(Duration length) {
    const double before = the("balloon").y;
    run(length);
    return before - the("balloon").y;
  }
};

TEST_F(PopTheBalloon, ThirtyRightAnswersWinAndATiedBestIsPraised) {
  // Equal to the score that the 25 and 5 right answers below will reach, so this play ties the
  // best.
  record["highscore"] = 30;
  openAgain();
  EXPECT_NEAR(riseIn(3s), 50, 1);
  answerRightly(25);
  awaitBalloons();
  // Twice the rise of the first set in the same time: the balloons have become faster.
  EXPECT_NEAR(riseIn(3s), 100, 2);
  snapshot("Add2-play");
  answerRightly(5);
  EXPECT_THAT(heard().back(), AnyOf("cGreatJob", "cVeryGood"));
  // The end panel shows frame 3 after a win, 2 when the bees are gone and 1 when the time is up.
  EXPECT_EQ(awaitEndPanel().currentFrame(), 3);
  snapshot("Add2-end");
  EXPECT_EQ(textOf("score") + "," + textOf("highScore"), "30,30");
  tap("exit");
  EXPECT_EQ(textOf("score"), "0");
}

TEST_F(PopTheBalloon, TenInARowEarnAMinuteAndABeeThoughASetEscapesBetween) {
  openAgain();
  answerRightly(3);
  awaitBalloons();
  pop(false);
  answerRightly(9);
  awaitBalloons();
  awaitEscape();
  run(6s);
  // Five bees, less one for the wrong balloon and one for the escaped set. The escape does not
  // break the streak: the nine right answers before it and the one after it make ten.
  EXPECT_EQ(all("cBee").size(), 3);
  answerRightly(1);
  const int before = secondsLeft();
  runFrames(5);
  snapshot("Add2-streak");
  const auto banner = [this] { return reads("Streak of 10 !\n1 Minute added\n1 life added"); };
  EXPECT_TRUE(banner());
  runUntil([&] { return !banner(); }, 4s);
  EXPECT_EQ(secondsLeft(), before + 60);
  EXPECT_EQ(all("cBee").size(), 4);
}

TEST_F(PopTheBalloon, WrongBalloonsAndEscapesCostTheBees) {
  openAgain();
  answerRightly(1);
  awaitBalloons(220);
  pop(false);
  runFrames(4);
  snapshot("Add2-wrong");
  pop(false);
  // Each wrong balloon leaves the set when it is popped, so two of the four remain.
  EXPECT_EQ(all("balloon").size(), 2);
  runUntil([this] { return all("balloon").size() == 4; });
  EXPECT_FALSE(sees("cWrong"));
  awaitBalloons();
  pop(false);
  // Three wrong balloons do not use up the five bees; the last ones go with sets that escape while
  // the test waits for the panel.
  EXPECT_FALSE(sees("endMsg"));
  // Called to take out the voices heard so far, so that the check below sees only those of the
  // ending.
  heard();
  EXPECT_EQ(awaitEndPanel().currentFrame(), 2);
  EXPECT_THAT(heard(), testing::IsEmpty()) << "a first best is not praised";
  EXPECT_EQ(record["highscore"], 1);
  EXPECT_FALSE(sees("cBee") || sees("backGame"));
  tap("actExit");
  EXPECT_FALSE(inGame());
}

TEST_F(PopTheBalloon, TimeRunsOutOnASlowPlayer) {
  record["highscore"] = 20;
  openAgain();
  const Duration start = now();
  while (!sees("endMsg")) {
    // Popping just below the top wastes time on every set without losing a bee to an escape, so
    // the clock is what ends the game.
    if (sees("balloon") && the("balloon").y < 100) pop(true);
    runFrames();
  }
  // Dividing by 1.0s turns the duration into plain seconds, of which 180 * 0.9 = 162 are expected.
  EXPECT_NEAR((now() - start) / 1.0s, 180 * 0.9, 0.1);
  EXPECT_EQ(awaitEndPanel().currentFrame(), 1);
  EXPECT_EQ(textOf("highScore"), "20");
  EXPECT_THAT(heard(), Not(Contains(AnyOf("cGreatJob", "cVeryGood"))));
}

TEST_F(PopTheBalloon, APauseHoldsTheBalloonsAndTheirTaps) {
  openAgain();
  awaitBalloons();
  tap("cTimer");
  pop(true);
  // Leaving the app and coming back must not end a pause that the player began.
  leaveFor(3s);
  EXPECT_EQ(riseIn(3s), 0);
  EXPECT_EQ(textOf("score"), "0");
  tap("cTimer");
  pop(true);
  EXPECT_EQ(textOf("score"), "1");
}

TEST_F(PopTheBalloon, TheFirstPlayNamesTheSumUntilItIsPopped) {
  random.script = operands(17, 111);
  open("Add2");
  EXPECT_THAT(heard(), ElementsAre("cAudio1"));
  // The draws were 17 and then 111, yet the larger operand stands on top.
  EXPECT_EQ(textOf("additionText"), "111\n+17");
  EXPECT_FALSE(sees("cBalloonBurstMsg"));
  awaitBalloons(340);
  snapshot("Add2-intro");
  pop(false);
  EXPECT_TRUE(sees("cTapMsg") && reads("Pop the balloon numbered 128"));
  pop(true);
  runFrames(4);
  snapshot("Add2-right");
  EXPECT_EQ(textOf("additionText"), "111\n+17\n=128");
  EXPECT_FALSE(sees("cTapMsg") || sees("cBalloonBurstMsg") || sees("balloon"));
  tap("backGame");

  // Opened without openAgain, so only what the first play stored can keep the hint away.
  open("Add2");
  EXPECT_FALSE(sees("cTapMsg"));
}

TEST_F(PopTheBalloon, TheHintGoesWithTheFirstSetThatEscapes) {
  open("Add2");
  awaitBalloons();
  awaitEscape();
  awaitBalloons();
  EXPECT_FALSE(sees("cTapMsg") || sees("cBalloonBurstMsg"));
}

TEST_F(PopTheBalloon, ASetPoppedAtTheLastMomentDoesNotEscape) {
  openAgain();
  // At this height the balloon's y is already past the top edge of the stage.
  awaitBalloons(-15);
  pop(true);
  run(8s);
  EXPECT_EQ(textOf("score"), "1");
  // Still the full five, so the popped set has cost no bee in the 8 seconds since.
  EXPECT_EQ(all("cBee").size(), 5);
}

}  // namespace
}  // namespace pebblewick

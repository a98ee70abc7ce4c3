/*
 * Plays a game of comparing two numbers by dragging tiles, where a problem asks either for the
 * sign or for the order of the numbers. Tests script the draws with deal() before a problem is
 * made, and answer() then works out the solution from the screen. The frame of the end panel tells
 * how the game ended: 1 when time is up, 2 after too many wrong answers and 3 for a win.
 */
#include <gmock/gmock.h>

#include "tests/support/TestApp.h"

namespace pebblewick {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class CompareNumbers : public testing::Test, public TestApp {
 protected:
  Store::Fields& record = store.records["GTLTET"];

  // Marks the tutorial as seen, so that play starts at once. The two tests of the first play open
  // the game without this.
  void openAgain() {
    record["tutorial"] = 1;
    open("Numbers2");
  }

  /// Makes the next problem one about `a` and `b`: a sign problem, or with `sign` an arrange one.
  void deal(int a, int b, std::string_view sign = "") {
    // The draws are used in order, so their places matter: the two numbers come first, the fourth
    // picks the kind of problem and the fifth the sign to arrange for. Adding 0.5 aims at the
    // middle of a number's share, as 40.5 / 120 for 40.
    random.script = {(a + 0.5) / 120, (b + 0.5) / 120, 0, sign.empty() ? 0.9 : 0.1,
                     sign == ">" ? 0.9 : 0.1};
  }

  int numberOn(std::string_view tile) const { return std::stoi(textOf(tile)); }

  /// Works the problem out from the screen. Equal numbers cannot be arranged wrongly.
  void answer(bool rightly) {
    if (reads("Drag the correct sign")) {
      const int difference = numberOn("num1") - numberOn("num2");
      const std::string sign = difference > 0 ? ">" : difference < 0 ? "<" : "=";
      // Takes the first tile that is the sign, or with `rightly` false the first that is not.
      // Returning here keeps the steps below for arrange problems.
      for (const char* tile : {"ans1", "ans2", "ans3"}) {
        if ((textOf(tile) == sign) == rightly) return drag(the(tile), the("op"));
      }
    }
    // Tells whether the first tile belongs in the left slot. With 40, 107 and ">" it does not, so
    // a right answer crosses the tiles to make 107 > 40, and a wrong one leaves 40 > 107.
    const bool inOrder = (numberOn("ans1") > numberOn("ans3")) == (textOf("op") == ">");
    drag(the("ans1"), the(inOrder == rightly ? "num1" : "num2"));
    drag(the("ans3"), the(inOrder == rightly ? "num2" : "num1"));
  }

  void awaitNextProblem() {
    runUntil([this] { return !sees("cRight"); }, 2100ms);
  }
};

TEST_F(CompareNumbers, ThirtyRightAnswersWinAndBeatTheBest) {
  record["highscore"] = 12;
  openAgain();
  for (int score = 0; score < 30; ++score) {
    awaitNextProblem();
    ASSERT_EQ(textAfter("Score : "), std::to_string(score));
    if (score == 7) snapshot("Numbers2-play");
    answer(true);
  }
  EXPECT_THAT(heard().back(), AnyOf("cGreatJob", "cVeryGood"));
  EXPECT_EQ(awaitEndPanel().currentFrame(), 3);
  snapshot("Numbers2-end");
  EXPECT_EQ(textOf("score"), "30");
  EXPECT_EQ(textOf("highScore"), "12");
  EXPECT_EQ(record["highscore"], 30);

  tap("exit");
  EXPECT_TRUE(reads("Score : 0"));
}

TEST_F(CompareNumbers, TheFifthWrongAnswerEndsTheGameWithoutAVoice) {
  deal(40, 107, ">");
  openAgain();
  heard();
  for (int i = 0; i < 4; ++i) {
    // A wrong answer empties the slots and keeps the problem, so the one deal serves all five
    // answers.
    answer(false);
    EXPECT_THAT(heard(), ElementsAre("cWrongMusic", "cWrongAnswer"));
    EXPECT_EQ(textOf("num1") + textOf("num2"), "");
    EXPECT_TRUE(sees("cWrong"));
  }
  run(2s);
  snapshot("Numbers2-wrong");
  answer(false);
  EXPECT_THAT(heard(), ElementsAre("cWrongMusic"));
  EXPECT_EQ(awaitEndPanel().currentFrame(), 2);
  EXPECT_FALSE(sees("cBee") || sees("backGame"));

  tap("actExit");
  EXPECT_FALSE(inGame());
}

TEST_F(CompareNumbers, TimeRunsOutAfterThreeMinutesAndLetsAHeldTileGo) {
  openAgain();
  run(179s);
  EXPECT_EQ(textOf("time"), "0 : 01");
  const Point home = the("ans1").position();
  // The tile is held over a slot while the last second runs out, and must be home before the
  // finger lifts.
  press(home);
  moveTo(the("num1").position());
  run(1s);
  EXPECT_EQ(the("ans1").position(), home);
  release();
  EXPECT_EQ(awaitEndPanel().currentFrame(), 1);
}

TEST_F(CompareNumbers, ATileInTheHandGoesHomeUnjudgedWhenTheAppIsLeft) {
  deal(1, 2);
  openAgain();
  const Point home = the("ans1").position();
  press(home);
  moveTo(the("op").position());
  leaveFor(1s);
  EXPECT_EQ(the("ans1").position(), home);
  EXPECT_FALSE(sees("cRight") || sees("cWrong"));
}

TEST_F(CompareNumbers, ANumberDroppedOnTheOtherSlotMovesOverUnjudged) {
  deal(40, 7, "<");
  openAgain();
  heard();
  drag(the("ans1"), the("num1"));
  // The tile leaves the first slot empty, and with one slot filled there is nothing to judge yet.
  drag(the("ans1"), the("num2"));
  EXPECT_EQ(textOf("num1") + "," + textOf("num2"), ",40");
  EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(CompareNumbers, SpeaksOnlyWhenTheKindOfProblemChanges) {
  deal(1, 2);
  openAgain();
  EXPECT_THAT(heard(), ElementsAre("cDrag"));
  EXPECT_THAT(log, Contains("1:2"));
  const auto solveAndDeal = [this](std::string_view sign) {
    answer(true);
    // The script has to be set after the answer but before the next problem is drawn. Then heard()
    // drops the sounds of the answer, leaving only what the new problem says.
    deal(3, 4, sign);
    heard();
    awaitNextProblem();
    return heard();
  };
  EXPECT_THAT(solveAndDeal(""), IsEmpty());
  EXPECT_THAT(solveAndDeal("<"), ElementsAre("cArrange"));
}

TEST_F(CompareNumbers, APauseHoldsTilesAndTheNextProblemAlsoAcrossTheBackground) {
  openAgain();
  tap("cTimer");
  answer(true);
  EXPECT_TRUE(reads("Score : 0"));
  tap("cTimer");
  answer(true);
  tap("cTimer");
  // Ten seconds pass in all, far more than the 2.1 that the next problem may take, so a delay that
  // ran on in the pause would show.
  leaveFor(5s);
  run(5s);
  EXPECT_EQ(textOf("time"), "Paused");
  EXPECT_TRUE(sees("cRight"));
  tap("cTimer");
  awaitNextProblem();
}

TEST_F(CompareNumbers, TheFirstPlayShowsASignAndScoresIt) {
  deal(92, 47);
  open("Numbers2");
  EXPECT_EQ(record["tutorial"], 1);
  EXPECT_FALSE(sees("backGame"));
  snapshot("Numbers2-intro");
  // The game is still showing how to play, so this drag must have no effect.
  answer(false);
  EXPECT_FALSE(sees("cWrong"));
  run(3s);
  EXPECT_EQ(textOf("op"), ">");
  EXPECT_TRUE(reads("Score : 1"));
  tap("backGame");

  open("Numbers2");
  EXPECT_FALSE(sees("cHand"));
}

TEST_F(CompareNumbers, TheFirstPlayPlacesOneNumberAndPointsAtTheOther) {
  deal(7, 40, ">");
  open("Numbers2");
  run(3s);
  snapshot("Numbers2-hint");
  // The larger number, 40, has been placed for the player. No point is given until the 7 follows
  // it into the other slot.
  EXPECT_EQ(textOf("num1"), "40");
  EXPECT_TRUE(reads("Score : 0"));
  EXPECT_EQ(the("cArrow").position(), the("ans1").position());
  drag(the("ans1"), the("num2"));
  EXPECT_TRUE(reads("Score : 1"));
  EXPECT_FALSE(sees("cArrow"));
}

}  // namespace
}  // namespace pebblewick

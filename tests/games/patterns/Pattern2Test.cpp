/*
 * Tests the drawing of questions directly, then plays the game of dragging a numbered cloud into
 * the gap of a row. The fixture works out the missing number from a neighbour in the row and picks
 * a right or wrong cloud by it, so these helpers need a row with an open gap. solve() therefore
 * waits for the gap before each answer. The game runs against a clock, and its best score is kept
 * in the store.
 */
#include <gmock/gmock.h>

#include "games/patterns/Pattern2/Question.h"
#include "tests/support/TestApp.h"

namespace pebblewick {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(MissingNumberQuestions, KeepTheRowInRangeAndOfferFourDifferentNumbers) {
  struct Case {
    int number;
    std::set<int> gaps;
    std::set<int> options;
  };
  Random random(1);
  // The numbers shown beside the gap stay within 1 to 120. So 1 can only be first, as a later gap
  // would show 0, and 119 cannot be first, as that would show 121.
  for (const Case& expected : std::vector<Case>{{0, {0}, {0, 1, 2, 3, 4, 5}},
                                                {1, {0}, {1, 2, 3, 4, 5, 6}},
                                                {2, {0, 1}, {2, 3, 4, 5, 6, 7}},
                                                {5, {0, 1, 2}, {3, 4, 5, 8, 9, 10}},
                                                {119, {1, 2}, {117, 118, 119, 122, 123, 124}},
                                                {120, {2}, {118, 119, 120, 123, 124, 125}}}) {
    Case seen{};
    // A hundred draws are gathered so that each possible gap and option turns up, and the fixed
    // seed makes the result repeatable.
    for (int i = 0; i < 100; ++i) {
      const pattern2::Question question = pattern2::drawQuestion(random, expected.number);
      std::set<int> options(question.options.begin(), question.options.end());
      ASSERT_EQ(options.size(), 4);
      ASSERT_EQ(question.options[question.answerSlot], expected.number);
      seen.gaps.insert(question.gap);
      seen.options.merge(options);
    }
    EXPECT_EQ(seen.gaps, expected.gaps) << expected.number;
    EXPECT_EQ(seen.options, expected.options) << expected.number;
  }
}

class MissingNumber : public testing::Test, public TestApp {
 protected:
  Store::Fields& record = store.records["seq"];

  // Marks the demonstration as seen, so that the first row can be answered at once.
  void openAgain() {
    record["tut"] = 1;
    open("Pattern2");
  }

  Node& gap() const { return *the("cloudGap").parent(); }

  /// Counts on or back from a cloud that shows its number.
  int missing() const {
    const std::vector<Node*> row = all("place");
    const int empty = static_cast<int>(std::ranges::find(row, &gap()) - row.begin());
    // The second cloud is read only if the first is the gap. For 7, gap, 9 this gives 7 + 1 - 0 =
    // 8, and for gap, 9, 10 it gives 9 + 0 - 1 = 8.
    const int shown = empty == 0 ? 1 : 0;
    return std::stoi(textOf(*row[shown])) + empty - shown;
  }

  Node& option(bool right) const {
    for (Node* cloud : all("option")) {
      if ((std::stoi(textOf(*cloud)) == missing()) == right) return *cloud;
    }
    throw std::runtime_error("no such option");
  }

  void awaitQuestion() {
    runUntil([this] { return sees("cloudGap"); }, 1100ms);
  }

  /// Returns the numbers that were missing.
  std::set<int> solve(int count) {
    // A set drops duplicates, so a number asked twice would make the result smaller than `count`.
    std::set<int> solved;
    for (int i = 0; i < count; ++i) {
      awaitQuestion();
      solved.insert(missing());
      drag(option(true), gap());
    }
    return solved;
  }
};

TEST_F(MissingNumber, NoNumberIsAskedTwiceAndTheLastRowStaysUntilTimeIsUp) {
  record["previousScore"] = 12;
  openAgain();
  EXPECT_TRUE(reads("Highest Score : 12"));
  snapshot("Pattern2-play");
  EXPECT_EQ(solve(99).size(), 99);
  run(3s);
  snapshot("Pattern2-right");
  // After 99 answers no new gap opens, and the game waits for the clock instead of ending early.
  EXPECT_FALSE(sees("cloudGap"));
  awaitEndPanel();
  EXPECT_THAT(heard().back(), AnyOf("cGreatJob", "cVeryGood"));
  snapshot("Pattern2-end");
  EXPECT_EQ(textOf("scored"), "You scored 99");
  EXPECT_EQ(record["previousScore"], 99);

  tap("playAg");
  EXPECT_TRUE(reads("Score : 0") && reads("Highest Score : 99"));
}

TEST_F(MissingNumber, TimeUpTakesAHeldCloudBackAndDoesNotPraise24) {
  record["previousScore"] = 30;
  openAgain();
  solve(24);
  awaitQuestion();
  heard();
  Node& held = option(true);
  const Point home = held.position();
  // The cloud is held over the gap as time runs out, so letting it go afterwards must not count as
  // a 25th answer.
  press(home);
  moveTo(gap().position());
  awaitEndPanel(150s);
  release();
  EXPECT_EQ(held.position(), home);
  EXPECT_THAT(heard(), IsEmpty());
  EXPECT_EQ(textOf("time"), "0 : 00");
  EXPECT_EQ(textOf("scored"), "You scored 24");
  EXPECT_EQ(record["previousScore"], 30);

  tap("actExit");
  EXPECT_FALSE(inGame());
}

TEST_F(MissingNumber, A25thAnswerInTheLastSecondIsPraisedAndBringsNoNewRow) {
  openAgain();
  solve(24);
  // Leaves one second for the answer that reaches the 25 needed for praise. Time is then up before
  // another row can come.
  runUntil([this] { return textOf("time") == "0 : 01"; }, 150s);
  solve(1);
  awaitEndPanel();
  EXPECT_THAT(heard().back(), AnyOf("cGreatJob", "cVeryGood"));
  EXPECT_FALSE(sees("cloudGap"));
}

TEST_F(MissingNumber, AWrongCloudGoesHomeWithACrossAndAMissedDropWithNone) {
  openAgain();
  EXPECT_THAT(heard(), ElementsAre("cAudSeq"));
  Node& wrong = option(false);
  const Point home = wrong.position();
  drag(wrong, gap());
  snapshot("Pattern2-wrong");
  EXPECT_EQ(wrong.position(), home);
  EXPECT_EQ(the("cWrong").position(), home);
  EXPECT_THAT(heard(), Contains("cWrongMusic"));

  // Even the right cloud is not judged when it is dropped on another cloud. It makes no sound, and
  // the old cross goes.
  drag(option(true), wrong);
  EXPECT_THAT(heard(), IsEmpty());
  EXPECT_FALSE(sees("cWrong"));
  EXPECT_TRUE(reads("Score : 0"));
}

TEST_F(MissingNumber, ACloudThatTouchesTheGapIsAnAnswerAndAMereTapIsNone) {
  openAgain();
  heard();
  for (const Node* cloud : all("option")) tap(cloud->position() - Point{0, 36});
  EXPECT_THAT(heard(), IsEmpty());
  // The drop is 95 units below the middle of the gap, so touching is enough and the centres need
  // not meet.
  drag(option(true).position(), gap().position() + Point{0, 95});
  EXPECT_TRUE(reads("Score : 1"));
}

TEST_F(MissingNumber, NoCloudMovesDuringAPauseOrAfterTheAnswer) {
  openAgain();
  tap("cTimer");
  leaveFor(3s);
  drag(option(true), gap());
  EXPECT_TRUE(reads("Paused") && reads("Score : 0"));
  tap("cTimer");
  // The cloud is kept by reference, because once the gap is filled option() could no longer work
  // out which one was right.
  Node& answer = option(true);
  drag(answer, gap());
  drag(answer, answer);
  EXPECT_TRUE(reads("Score : 1"));
}

TEST_F(MissingNumber, TheFirstPlayShowsAnAnswerForNoPoint) {
  open("Pattern2");
  EXPECT_EQ(record["tut"], 1);
  EXPECT_FALSE(sees("backGame"));
  snapshot("Pattern2-intro");
  // Dragging has no effect during the demonstration, so a wrong cloud brings no cross.
  drag(option(false), gap());
  EXPECT_FALSE(sees("cWrong"));
  runUntil([this] { return sees("cRight"); }, 2s);
  EXPECT_TRUE(reads("Score : 0"));
  // The demonstration filled its row without a point, so the first point comes from the next row,
  // which solve() waits for.
  solve(1);
  EXPECT_TRUE(reads("Score : 1"));
  tap("backGame");

  open("Pattern2");
  EXPECT_FALSE(sees("cHand"));
}

}  // namespace
}  // namespace pebblewick

// Picture Addition and Picture Subtraction.
#include <gmock/gmock.h>

#include "tests/support/TestApp.h"

namespace pebblewick {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Plays both games from what the screen shows. The result is worked out from the pictures in the
// boxes and the sign between them, and the cards are found by their numbers, so one set of helpers
// serves addition and subtraction. `record` is shared by the two games as well.
class PictureBalanceGame : public testing::Test, public TestApp {
 protected:
  // Frames of `cScale`: where it stands at rest, and where a card that is too big takes it.
  static constexpr int kRest = 20;
  static constexpr int kTooBig = 60;

  Store::Fields& record = store.records["picAddSub"];

  /// Goes past the intro to the first question, which is drawn from `script` as far as that goes.
  void start(const std::string& menuId, std::deque<double> script = {}) {
    open(menuId);
    snapshot(menuId + "-intro");
    // Set after the intro has opened and before the tap, so that the first question gets the
    // script from its beginning.
    random.script = std::move(script);
    tap("cPlayBtn");
    awaitCards();
  }

  void awaitCards() {
    runUntil([this] { return sees("choice1"); }, 5s);
  }
  void awaitCardsGone() {
    runUntil([this] { return !sees("choice1"); }, 1s);
  }

  int countIn(std::string_view box) const { return static_cast<int>(the(box).children().size()); }
  // A plus sign on the screen tells the games apart: boxes of 2 and 2 give 4 with it and 0 without
  // it.
  int result() const { return countIn("sprite1") + countIn("sprite2") * (reads("+") ? 1 : -1); }
  int balance() const { return clip("cScale").currentFrame(); }

  // Sorted by number, so the last entry is the biggest card. Two cards with the same number would
  // share an entry, which is why a size of 4 proves that all differ.
  std::map<int, Node*> cards() const {
    std::map<int, Node*> byNumber;
    for (const char* card : {"choice1", "choice2", "choice3", "choice4"}) {
      byNumber[std::stoi(textOf(card))] = &the(card);
    }
    return byNumber;
  }
  // `at` throws when no card bears the number, so a test cannot go on with a card that is not
  // there.
  void drop(int number) { drag(*cards().at(number), the("answer")); }

  /// Answers rightly until the end, and returns how often each result came.
  std::map<int, int> playToTheEnd(const std::string& menuId) {
    std::map<int, int> results;
    for (int question = 0; !sees("endMsg"); ++question) {
      ++results[result()];
      EXPECT_EQ(cards().size(), 4);
      EXPECT_GE(countIn("sprite1"), countIn("sprite2"));
      EXPECT_GE(countIn("sprite2"), 1);
      // The marks of the last question must be gone before the next one can be answered.
      EXPECT_FALSE(sees("cBiscuit") || sees("cRight"));
      run(1s);
      if (question == 5) snapshot(menuId + "-play");
      drop(result());
      runFrames(16);
      if (question == 5) snapshot(menuId + "-right");
      awaitCardsGone();
      EXPECT_FALSE(sees("backGame"));
      // Either the next question or the end follows, and the loop's condition tells which.
      runUntil([this] { return sees("choice1") || sees("endMsg"); }, 5s);
    }
    awaitEndPanel();
    snapshot(menuId + "-end");
    return results;
  }
};

TEST_F(PictureBalanceGame, AdditionAsksEveryTotalTwice) {
  // With `tutorial` at 1 the demonstration is left out, so all 16 questions score.
  record = {{"tutorial", 1}, {"highscore", 15}};
  start("Add1");
  EXPECT_THAT(heard(), ElementsAre("cAddAudComp"));
  const auto results = playToTheEnd("Add1");
  // Eight totals, 2 to 9, twice each make the 16 questions.
  EXPECT_EQ(results.size(), 8);
  EXPECT_THAT(results, Each(Pair(testing::AllOf(testing::Ge(2), testing::Le(9)), 2)));
  EXPECT_EQ(textOf("score") + "," + textOf("highScore"), "16,15");
  EXPECT_EQ(record["highscore"], 16);
  tap("exit");
  EXPECT_TRUE(sees("cInst"));
}

TEST_F(PictureBalanceGame, TheDemonstrationScoresNothingAndComesOnceForBothGames) {
  start("Add3");
  EXPECT_TRUE(reads("Subtract the objects in the two boxes"));
  EXPECT_FALSE(sees("backGame"));
  // The child's card is ignored while the demonstration runs. If it counted, the score at the end
  // would be 16 and not 15.
  drop(result());
  snapshot("Add3-hint");
  runUntil([this] { return !sees("cHand"); }, 3s);
  EXPECT_TRUE(cards().at(result())->overlaps(the("answer")));
  EXPECT_THAT(heard(), ElementsAre("cAudComp", "cRightMusic"));
  awaitCardsGone();
  awaitCards();
  playToTheEnd("Add3");
  EXPECT_EQ(textOf("score") + "," + textOf("highScore"), "15,15");
  tap("actExit");

  // The other game reads the same record, so it no longer needs to demonstrate.
  start("Add1");
  EXPECT_FALSE(sees("cHand"));
  tap("backGame");
  EXPECT_FALSE(inGame());
}

TEST_F(PictureBalanceGame, ACardStillHeldAfterTheDemonstrationDoesNotAnswerTheNextQuestion) {
  start("Add1");
  runUntil([this] { return !sees("cHand"); }, 4s);
  // Picked up after the hand has gone but before the cards leave. The release then falls between
  // two questions.
  press(reach(*cards().at(result())));
  awaitCardsGone();
  release();
  awaitCards();
  run(5s);
  EXPECT_TRUE(reads("Score : 0") && sees("choice1"));
}

TEST_F(PictureBalanceGame, TheBalanceFollowsWrongCardsOnlyFromAStandstill) {
  record["tutorial"] = 1;
  // A total of 5, with the cards 5, 1, 9 and one more.
  start("Add1", {0.2, 0.3, 0, 0, 0, 0.99});
  const Point home = cards().at(9)->position();
  // Two seconds let the balance finish its movement before its frame is read.
  const auto poseAfter = [this](int card) {
    drop(card);
    run(2s);
    return balance();
  };
  // The first card comes before the balance has settled, so it is judged but does not move it.
  // From rest, 1 leaves the balance at 20 and 9 takes it to 60, where another 9 keeps it and a 1
  // brings it back.
  EXPECT_EQ(poseAfter(9), kRest) << "it was still settling";
  EXPECT_EQ(poseAfter(1), kRest);
  EXPECT_EQ(poseAfter(9), kTooBig);
  snapshot("Add1-wrong");
  EXPECT_TRUE(sees("cWrong"));
  EXPECT_EQ(cards().at(9)->position(), home);
  EXPECT_EQ(poseAfter(9), kTooBig);
  EXPECT_EQ(poseAfter(1), kRest);

  heard();
  // Letting go over the balance is not an answer, so it brings neither a sound nor a mark.
  drag(*cards().at(5), the("cScale"));
  EXPECT_THAT(heard(), IsEmpty());
  EXPECT_FALSE(sees("cWrong"));

  drop(9);
  // The right card is taken although the balance has just been given a 9, and dropping it twice
  // scores once.
  drop(5);
  drop(5);
  awaitCardsGone();
  EXPECT_EQ(balance(), 99);
  EXPECT_TRUE(reads("Score : 1"));
}

TEST_F(PictureBalanceGame, EqualBoxesLeaveZero) {
  record["tutorial"] = 1;
  start("Add3", {0.15, 0.2});
  EXPECT_EQ(std::pair(countIn("sprite1"), countIn("sprite2")), std::pair(2, 2));
  // Lets the balance settle first, or the wrong card would not move it.
  run(1s);
  // The result is 0, so the biggest card is surely wrong.
  drop(cards().rbegin()->first);
  run(2s);
  snapshot("Add3-wrong");
  EXPECT_EQ(balance(), kTooBig);
  drop(0);
  EXPECT_TRUE(reads("Score : 1"));
}

TEST_F(PictureBalanceGame, TheFullestBoxesClearTheTextsTheBalanceAndTheCards) {
  record["tutorial"] = 1;
  // These two numbers give the fullest boxes, 8 and 6, where an overlap is most likely.
  start("Add3", {0, 0.99});
  EXPECT_EQ(std::pair(countIn("sprite1"), countIn("sprite2")), std::pair(8, 6));
  snapshot("Add3-full");
  for (const char* name : {"sprite1", "sprite2"}) {
    const Node& box = the(name);
    for (const TextField* field : fieldsIn(*box.parent())) {
      EXPECT_FALSE(box.overlaps(*field)) << field->text();
    }
    EXPECT_FALSE(box.overlaps(the("cScale")));
    for (const auto& [number, card] : cards()) EXPECT_FALSE(box.overlaps(*card)) << number;
  }
}

}  // namespace
}  // namespace pebblewick

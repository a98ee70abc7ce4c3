/*
 * Checks the spelling and the drawing of numbers directly, then plays the game with the boards
 * through taps, hovering and frames. The fixture learns the answer from the screen alone, by
 * spelling the number on a board and comparing it with the question. A hit has to be followed by a
 * wait, because taps are not judged between a right one and the rise of the next boards. A bare
 * call to heard() drops the earlier sounds, so that the next check sees just the new ones.
 */
#include <gmock/gmock.h>

#include "games/numbers/Numbers1/Question.h"
#include "tests/support/TestApp.h"

namespace pebblewick {
namespace {

using numbers1::spellNumber;
using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

TEST(HitTheNumberQuestion, SpellsEachKindOfNumber) {
  const std::map<int, std::string> words = {{0, "Zero"},
                                            {13, "Thirteen"},
                                            {20, "Twenty "},
                                            {21, "Twenty One"},
                                            {99, "Ninety Nine"},
                                            {100, "One hundred "},
                                            {105, "One hundred Five"},
                                            {110, "One hundred and Ten"},
                                            {113, "One hundred and Thirteen"},
                                            {120, "One hundred and Twenty "}};
  for (const auto& [number, text] : words) EXPECT_EQ(spellNumber(number), text);
}

TEST(HitTheNumberQuestion, ShowsTheNumberOnceAmongNearMisses) {
  Random random(1);
  for (int number = 0; number <= 120; ++number) {
    const auto numerals = numbers1::drawNumerals(random, number);
    EXPECT_THAT(numerals, Contains(number));
    EXPECT_EQ(std::set(numerals.begin(), numerals.end()).size(), 5U);
    for (const int shown : numerals) {
      // From 100 on, a number with the same ones and other tens passes too: for 113 both 118 and
      // 103 are near misses.
      const bool onlyTensDiffer = number >= 100 && shown / 100 == 1 && shown % 10 == number % 10;
      EXPECT_TRUE(shown / 10 == number / 10 || onlyTensDiffer) << shown << " for " << number;
    }
  }
}

class HitTheNumber : public testing::Test, public TestApp {
 protected:
  Store::Fields& record = store.records["cowboy"];

  void start() {
    open("Numbers1");
    runFrames(7);
  }

  std::string question() const { return textAfter("Hit the number "); }

  // Returns the first board whose spelled number is the question, or with `right` false the first
  // whose number is not. Such a board must be on the stage, as the result of the search is used
  // directly.
  Node& board(bool right) const {
    const std::vector<Node*> boards = all("cMetalBoard");
    return **std::ranges::find_if(boards, [&](Node* each) {
      return (spellNumber(std::stoi(textOf(*each))) == question()) == right;
    });
  }

  void awaitNextQuestion() {
    // The old question is copied before the wait, so that a change can be noticed. The end panel
    // stops the wait too, since no question follows the last hit.
    runUntil([this, old = question()] { return sees("endMsg") || question() != old; }, 1200ms);
    runFrames(7);
  }

  void hit(int times) {
    for (int i = 0; i < times; ++i) {
      tap(board(true));
      awaitNextQuestion();
    }
  }

  static constexpr std::string_view kBanner = "You are on a Streak. \nScore doubled";
};

TEST_F(HitTheNumber, TenInARowDoubleTheScoreAndTwentyFiveWin) {
  record["highScore"] = 12;
  start();
  EXPECT_TRUE(reads("Highscore : 12"));
  hit(9);
  tap(board(true));
  // Nine hits make 9 points, and the tenth makes 10, which the streak doubles to 20. Five more
  // reach the 25 that win.
  EXPECT_TRUE(reads("Score : 20"));
  runFrames(10);
  snapshot("Numbers1-strike");
  runFrames(6);
  snapshot("Numbers1-fold");
  awaitNextQuestion();
  run(4s);
  EXPECT_TRUE(reads(kBanner));
  run(1s);
  EXPECT_FALSE(reads(kBanner));

  hit(5);
  EXPECT_THAT(heard().back(), AnyOf("cGreatJob", "cVeryGood"));
  EXPECT_EQ(awaitEndPanel(0s).currentFrame(), 2);
  snapshot("Numbers1-end");
  // The panel shows the best from before this game, while the store already holds the new one.
  EXPECT_EQ(textOf("score") + "/" + textOf("highScore"), "25/12");
  EXPECT_EQ(record["highScore"], 25);
  tap("exit");
  EXPECT_TRUE(reads("Highscore : 25"));
}

TEST_F(HitTheNumber, AWrongTapBreaksTheStreakAndTheThirdEndsTheGame) {
  start();
  hit(9);
  tap(board(false));
  run(2s);
  snapshot("Numbers1-wrong");
  EXPECT_TRUE(sees("cWrong"));
  tap({320, 380});
  EXPECT_FALSE(sees("cWrong"));
  // This hit brings the score from 9 to 10. Had the wrong tap not broken the streak, it would have
  // been the tenth in a row and doubled the score to 20.
  hit(1);
  tap(board(false));
  heard();
  tap(board(false));
  EXPECT_THAT(heard(), ElementsAre("cWrongMusic"));
  EXPECT_EQ(awaitEndPanel(0s).currentFrame(), 1);
  EXPECT_EQ(textOf("score") + "/" + textOf("highScore"), "10/10");
  tap("actExit");
  EXPECT_FALSE(inGame());
}

TEST_F(HitTheNumber, SpeaksTheNumberAndKeepsTheLongestQuestionOnTheStage) {
  // The numbers 0 to 120 share the draw in 121 parts, and this is the middle of the part for 117.
  random.script = {117.5 / 121};
  start();
  run(3s);
  snapshot("Numbers1-intro");
  EXPECT_THAT(heard(), ElementsAre("cForm", "cNumber117"));
  EXPECT_LE(the("cAudioComp").stageBounds().right(), kStage.width);
  tap({the("m3").x, 300});
  EXPECT_THAT(heard(), IsEmpty()) << "the question is no part of a board";
}

TEST_F(HitTheNumber, JudgesNoTapFromARightOneUntilTheNextBoardsRise) {
  start();
  const std::string asked = question();
  tap(board(true));
  heard();
  // Taps both kinds of board on each frame until the question changes. A judged tap would alter
  // the score or add to the two sounds expected below.
  for (; question() == asked; runFrames()) {
    tap(board(true));
    tap(board(false));
  }
  EXPECT_TRUE(reads("Score : 1"));
  EXPECT_THAT(heard(), ElementsAre("cGunShot", "cForm"));
}

TEST_F(HitTheNumber, TheHammerFollowsAMouseButShowsUnderAFingerOnlyToStrike) {
  start();
  press(reach(board(true)));
  runFrames();
  EXPECT_FALSE(sees("cHammer"));
  release();
  runFrames(10);
  EXPECT_TRUE(sees("cHammer") && sees("cBulletHole"));
  runFrames(10);
  EXPECT_FALSE(sees("cHammer"));

  hover({200, 195});
  runFrames();
  // Maps the dot's own origin to the stage, so the check holds for the point that aims, however
  // the hammer is turned or scaled.
  EXPECT_LT((the("aimDot").toStage({}) - Point{200, 195}).length(), 0.5);
  EXPECT_EQ(stage.currentCursor(), Cursor::Hidden);
  run(1s);
  snapshot("Numbers1-play");
  hover(reach(the("backGame")));
  runFrames();
  EXPECT_FALSE(sees("cHammer"));
}

TEST_F(HitTheNumber, APraiseHasEndedBeforeTheNextQuestionIsAsked) {
  start();
  for (const std::string praise : {"cWellDone", "cYouAreRight"}) {
    heard();
    random.script = {0};
    tap(board(true));
    ASSERT_THAT(heard(), Contains(praise));
    // Stops as the next question begins to sound, the moment at which a praise that is still
    // playing would talk over it.
    runUntil([this] { return std::ranges::count(mixer.started, "cForm") == 1; }, 5s);
    EXPECT_THAT(sounding(), Not(Contains(praise)));
    run(1s);
  }
}

}  // namespace
}  // namespace pebblewick

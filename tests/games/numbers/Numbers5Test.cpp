/*
 * Plays a game of nine questions in which the player taps the box that holds more pictures. The
 * fixture counts the pictures on the stage to know the answer, and waits for the boxes to stand
 * before it taps, since an earlier tap is not taken. The tests cover the level reached, the
 * variety of the questions, the sizes of the boxes and the rule of one tap for a question.
 */
#include <gmock/gmock.h>

#include "tests/support/TestApp.h"

namespace pebblewick {
namespace {

using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class WhichBoxHasMore : public testing::Test, public TestApp {
 protected:
  int countIn(std::string_view box) const { return static_cast<int>(the(box).children().size()); }

  void awaitBoxes() {
    // The back button is hidden while no question can be answered, so its return serves as the
    // sign that the boxes stand.
    runUntil([this] { return sees("backGame"); }, 3s);
  }

  void answer(bool rightly) {
    // Both sides must agree: with 3 and 5 pictures the comparison is false, so a right answer taps
    // the second box and a wrong one the first.
    tap((countIn("sprite1") > countIn("sprite2")) == rightly ? "sprite1" : "sprite2");
  }

  /// Opens the game on a question with these counts.
  void openWith(int first, int second) {
    // The second count is drawn from the eight that the first left over, so a larger one moves
    // down a place. For 3 and 5 the draws are 2.5 / 9 and 3.5 / 8, the latter being the fourth of
    // 1, 2, 4, 5 and so on.
    random.script = {(first - 0.5) / 9, 0, (second - (second > first ? 1.5 : 0.5)) / 8};
    open("Numbers5");
    awaitBoxes();
  }
};

TEST_F(WhichBoxHasMore, TheStarsNameTheLevel) {
  // The values sit on the edges of the levels: 9 alone is Expert, 8 and 6 are Intermediate, and 5
  // already falls to Beginners.
  for (const auto& [stars, level] : std::vector<std::pair<int, std::string>>{{9, "Expert"},
                                                                             {8, "Intermediate"},
                                                                             {6, "Intermediate"},
                                                                             {5, "Beginners"},
                                                                             {0, "Beginners"}}) {
    if (!inGame()) open("Numbers5");
    for (int question = 0; question < 9; ++question) {
      awaitBoxes();
      if (stars == 9 && question == 5) snapshot("Numbers5-play");
      answer(question < stars);
    }
    EXPECT_EQ(std::ssize(all("cStar")), stars);
    heard();
    awaitEndPanel(1300ms);
    snapshot("Numbers5-end-" + std::to_string(stars));
    EXPECT_EQ(textOf("result"), "You have reached " + level + " level");
    if (stars > 5) {
      EXPECT_THAT(heard(), ElementsAre(AnyOf("cGreatJob", "cVeryGood")));
    } else {
      EXPECT_THAT(heard(), IsEmpty());
      // Nor does the panel praise it.
      EXPECT_FALSE(reads("Well done!"));
    }
    EXPECT_FALSE(sees("backGame") || sees("cStar"));
    // One button starts a new game and the other leaves it, which is why the loop opens the game
    // only when needed.
    tap(stars > 5 ? "exit" : "actExit");
  }
  EXPECT_FALSE(inGame());
  EXPECT_THAT(store.records, IsEmpty());
}

TEST_F(WhichBoxHasMore, EveryCountComesOnceAtTheLeftAndEveryKindTwice) {
  open("Numbers5");
  std::set<int> leftCounts;
  std::map<std::string, int> kinds;
  for (int question = 0; question < 9; ++question) {
    awaitBoxes();
    leftCounts.insert(countIn("sprite1"));
    EXPECT_NE(countIn("sprite1"), countIn("sprite2"));
    for (const char* box : {"sprite1", "sprite2"}) {
      ++kinds[dynamic_cast<Clip&>(*the(box).children().front()).symbolName()];
    }
    answer(true);
  }
  // Nine questions gave nine different counts, so none came twice. The 18 boxes with two of each
  // kind likewise mean nine kinds.
  EXPECT_THAT(leftCounts, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
  EXPECT_THAT(kinds, Each(Pair(testing::_, 2)));
}

TEST_F(WhichBoxHasMore, TheFullerBoxIsOftenTheSmallerOne) {
  // The fuller box is the small one in the first and third case and the large one in the others,
  // so size gives no hint.
  for (const auto& [first, second, firstIsLarge] : std::vector<std::tuple<int, int, bool>>{
           {3, 5, true}, {2, 6, false}, {5, 3, false}, {4, 2, true}}) {
    openWith(first, second);
    EXPECT_EQ(std::pair(countIn("sprite1"), countIn("sprite2")), std::pair(first, second));
    EXPECT_EQ(the("sprite1").scaleX, firstIsLarge ? 1.15 : 0.75);
    EXPECT_EQ(the("sprite2").scaleX, firstIsLarge ? 0.75 : 1.15);
    tap("backGame");
  }
}

TEST_F(WhichBoxHasMore, NineLargePicturesFitTheirHalfClearOfTheQuestionAndTheStars) {
  openWith(8, 9);
  snapshot("Numbers5-intro");
  // Measured before the answer, because the box has to be taken while the question stands, whereas
  // the star that bounds it below appears only afterwards.
  const Rect box = the("sprite2").stageBounds();
  const double top = the("backGame").stageBounds().bottom();
  answer(true);
  EXPECT_TRUE(Rect::spanning(320, top, 640, the("cStar").stageBounds().y).contains(box));
}

TEST_F(WhichBoxHasMore, AQuestionTakesOneTapAndOnlyOnceItsBoxesStand) {
  open("Numbers5");
  EXPECT_THAT(heard(), ElementsAre("cAudComp"));
  run(1300ms);
  // Comes too early and must be ignored. Had it counted, a star and the sounds of a right answer
  // would show up in the checks below.
  answer(true);
  awaitBoxes();
  answer(false);
  tap("sprite1");
  tap("sprite2");
  snapshot("Numbers5-wrong");
  EXPECT_THAT(heard(), ElementsAre("cWrongMusic", "cWrongAnswer"));
  EXPECT_TRUE(sees("cWrong"));
  EXPECT_FALSE(sees("cStar") || sees("cRight"));
  awaitBoxes();
  EXPECT_FALSE(sees("cWrong"));
}

}  // namespace
}  // namespace pebblewick

/*
 * Plays a game in which cards worth 100, 10 and 1 are dropped into boxes to build a number before
 * time is up. The fixture finds cards and boxes by the text they show, and post() waits after each
 * drop until the card can be used again. The end panel shows frame 1 for a first best, 2 when the
 * lives are lost and 3 when an earlier best is matched.
 */
#include <gmock/gmock.h>

#include "tests/support/TestApp.h"

namespace pebblewick {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;

class FormTheNumber : public testing::Test, public TestApp {
 protected:
  Store::Fields& record = store.records["placevalue"];

  // Numbers start at 1 here, so 0.5 is taken off to reach the middle of a share: 1 gives 0.5 / 120
  // and 120 gives 119.5 / 120.
  static double drawOf(int number) { return (number - 0.5) / 120; }

  // The number is drawn when play is tapped, so the script is set just before. After "exit" the
  // game is still open and needs no second opening.
  void startWith(int number) {
    if (!inGame()) open("Numbers4");
    random.script = {drawOf(number)};
    tap("cPlayBtn");
  }

  // Finds the node whose named child shows the text. A match must exist, as the result is used
  // directly.
  Node& showing(std::string_view symbol, std::string_view child, std::string_view text) const {
    const std::vector<Node*> nodes = all(symbol);
    return **std::ranges::find_if(nodes, [&](Node* n) { return textOf(*n->find(child)) == text; });
  }
  Node& card(std::string_view value) const { return showing("cCard", "val", value); }
  Node& box(std::string_view place) const { return showing("cBox", "placeText", place); }
  std::string countIn(std::string_view place) const {
    return textOf(*box(place).find("placeValue"));
  }

  void post(std::string_view value, std::string_view place, int times = 1) {
    for (int i = 0; i < times; ++i) {
      drag(card(value), box(place));
      // Eight frames bring the card home again. Without them the next drag would start while it is
      // still away.
      runFrames(8);
    }
  }

  void formTheNumber() {
    // Splits the number into its places: 119 takes one hundred, one ten and nine ones.
    const int number = std::stoi(textAfter("Form the number "));
    post("100", "Hundred", number / 100);
    post("10", "Tens", number / 10 % 10);
    post("1", "Ones", number % 10);
    runUntil([this] { return !sees("cScoreClip"); }, 1s);
  }
};

TEST_F(FormTheNumber, AFlippingCardNeverShowsItsNumberMirrored) {
  startWith(5);
  Node& one = card("1");
  drag(one, box("Ones"));
  for (int frame = 0; frame < 8; ++frame, runFrames()) {
    // Maps a point on each side of the card to the stage. If the right one lands further left, the
    // card is seen from behind and its number must be hidden.
    const bool mirrored = one.toStage({10, 0}).x < one.toStage({-10, 0}).x;
    EXPECT_FALSE(mirrored && one.find("val")->showing()) << frame;
  }
}

TEST_F(FormTheNumber, EachNumberScoresUntilTimeIsUpAndAFirstBestIsNotPraised) {
  open("Numbers4");
  run(3400ms);
  snapshot("Numbers4-intro");
  startWith(119);
  for (int score = 1; score <= 12; ++score) {
    formTheNumber();
    ASSERT_EQ(textAfter("Score : "), std::to_string(score));
    ASSERT_EQ(countIn("Hundred") + countIn("Tens") + countIn("Ones"), "000");
  }
  run(5s);
  heard();
  EXPECT_EQ(awaitEndPanel(180s).currentFrame(), 1);
  EXPECT_THAT(heard(), IsEmpty());
  EXPECT_EQ(textOf("score") + "/" + textOf("highScore"), "12/12");

  tap("exit");
  startWith(114);
  EXPECT_TRUE(reads("Highscore : 12"));
  EXPECT_FALSE(sees("cArrow"));
  post("100", "Hundred");
  post("1", "Ones", 3);
  press(card("10").position());
  moveTo({330, 205});
  snapshot("Numbers4-play");
}

TEST_F(FormTheNumber, OnlyACardTooManyCostsALifeAndTheThirdEndsTheGame) {
  record["highscore"] = 5;
  startWith(20);
  run(3s);
  heard();
  // A card in a box of another value gets a cross but no sound, and costs no life even three times
  // over.
  post("1", "Tens", 3);
  EXPECT_EQ(the("cWrong").position(), box("Tens").position());
  EXPECT_THAT(heard(), IsEmpty());
  run(2s);
  EXPECT_FALSE(sees("cWrong"));

  post("10", "Tens");
  // 20 has no hundreds, so both cards are too many and cost a life each. The single 1 below is the
  // third.
  post("100", "Hundred", 2);
  snapshot("Numbers4-wrong");
  EXPECT_EQ(std::ranges::count(heard(), "cWrongMusic"), 2);
  post("1", "Ones");
  EXPECT_THAT(heard(), IsEmpty());
  EXPECT_TRUE(card("1").overlaps(box("Ones")));
  EXPECT_EQ(awaitEndPanel().currentFrame(), 2);
  EXPECT_EQ(textOf("score") + "/" + textOf("highScore"), "0/5");
  tap("backGame");
  EXPECT_FALSE(inGame());
}

TEST_F(FormTheNumber, MatchingTheBestIsPraised) {
  record["highscore"] = 1;
  startWith(7);
  formTheNumber();
  EXPECT_EQ(awaitEndPanel(183s).currentFrame(), 3);
  snapshot("Numbers4-end");
  EXPECT_THAT(heard().back(), AnyOf("cGreatJob", "cVeryGood"));
  tap("actExit");
  EXPECT_FALSE(inGame());
}

TEST_F(FormTheNumber, ACardLandsOnTheNearestBoxThatItTouches) {
  startWith(99);
  const Point home = card("1").position();
  const auto dropAt = [&](double x) {
    drag(home, {x, 300});
    runFrames(8);
    EXPECT_EQ(card("1").position(), home);
    return countIn("Ones") + (sees("cWrong") ? " and a cross" : "");
  };
  EXPECT_EQ(dropAt(40), "0");
  // One unit decides between two boxes: at 395 the card counts as a one, while at 394 the
  // neighbour is nearer and refuses it. At 40 it touches no box, so there is no cross either.
  EXPECT_EQ(dropAt(395), "1");
  EXPECT_EQ(dropAt(394), "1 and a cross");
  run(1s);
  EXPECT_EQ(dropAt(394), "1 and a cross");
  EXPECT_GT(the("cWrong").alpha, 0.8) << "each cross starts at full strength";
}

TEST_F(FormTheNumber, ANumberFormedInAPauseWaitsAndThePraiseComesBeforeTheNext) {
  startWith(10);
  run(3s);
  heard();
  tap("cTimer");
  post("10", "Tens");
  EXPECT_THAT(heard(), IsEmpty());
  // Scripted before the pause ends, because the finished number is judged on resuming and the next
  // one, 42, is drawn after that.
  random.script = {drawOf(42), 0.1};
  tap("cTimer");
  runFrames();
  EXPECT_THAT(heard(), ElementsAre("cRightMusic", "cWellDone"));
  post("1", "Ones");
  run(4s);
  EXPECT_EQ(countIn("Ones"), "0") << "no card is taken while the token flies";
  EXPECT_THAT(heard(), ElementsAre("cForm", "cNumber42"));
}

TEST_F(FormTheNumber, TheFirstPlayPointsAtTheLowestPlaceThatNeedsACard) {
  for (const auto& [number, place] : {std::pair{105, "Ones"}, {120, "Tens"}, {100, "Hundred"}}) {
    // An empty record makes each round a first play, which is when the arrow shows.
    record.clear();
    startWith(number);
    snapshot("Numbers4-hint");
    EXPECT_EQ(the("cArrow").x, box(place).x);
    tap(card("1"));
    EXPECT_FALSE(sees("cArrow"));
    tap("backGame");
  }
}

}  // namespace
}  // namespace pebblewick

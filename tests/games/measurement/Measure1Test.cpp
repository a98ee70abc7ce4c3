/*
 * Plays a game in which pictures are measured with a ruler, and checks that its drawings tell the
 * truth. The fixture finds the picture that is showing, lays the ruler's zero mark at its left
 * edge, reads the numeral under its right end and types that on the keypad. The length therefore
 * comes from what is drawn, and one test compares it with the picture's own `len`. The ruler has
 * to lie at the picture before there are keys to type on, and the next picture has to be awaited
 * after each right answer.
 */
#include <gmock/gmock.h>

#include "games/measurement/Measure1/cLength.h"
#include "tests/games/measurement/MeasuringChild.h"

namespace pebblewick {
namespace {

using measure1::kPictures;
using testing::AnyOf;
using testing::Contains;

class MeasureLength : public MeasuringChild {
 protected:
  Store::Fields& record = store.records["UseRuler"];

  void startWith(std::string_view symbol, bool firstPlay = false) {
    // Written before the game opens, since it decides whether the first picture is demonstrated.
    record["tutorial"] = firstPlay ? 0 : 1;
    open("Measure1");
    const auto* kind = std::ranges::find(kPictures, symbol, &measure1::cLength::Kind::symbol);
    // Aims at the middle of the picture's share of the range from 0 to 1: the third of ten would
    // get 2.5 / 10 = 0.25. `symbol` must be in `kPictures`. The script is set before the tap that
    // begins the game.
    random.script = {(static_cast<double>(kind - kPictures.begin()) + 0.5) / kPictures.size()};
    tap("cTut");
  }

  // Goes by the one picture of the list that is on the screen, so it throws between pictures and
  // at the end.
  measure1::cLength& picture() const {
    for (const auto& kind : kPictures) {
      if (sees(kind.symbol)) return dynamic_cast<measure1::cLength&>(the(kind.symbol));
    }
    throw std::runtime_error("no picture is showing");
  }

  // The ruler's own origin is its zero mark.
  Point zeroMark() const { return the("ruler").toStage({}); }
  void dropRulerAt(Point place) { drag(reach(the("ruler")), place); }
  void layRuler(double y = 270) { dropRulerAt({picture().stageBounds().x, y}); }

  /// The numeral that stands at the picture's right end.
  std::string readRuler() const {
    for (const TextField* numeral : fieldsIn(the("ruler"))) {
      const double offset = numeral->stageBounds().centre().x - picture().stageBounds().right();
      // The numeral must stand exactly at the picture's end. A picture that ends between two marks
      // could not be answered, so that is an error and not a rounding matter.
      if (std::abs(offset) < 0.01) return numeral->text();
    }
    throw std::runtime_error("the picture ends between two marks");
  }

  /// Whether the picture has paint on the upright line at `x`.
  bool paintedAt(double x) {
    const Rect box = picture().stageBounds();
    for (int row = 0; row < box.height; ++row) {
      // Asks what a touch would hit, row by row, because the bounding box alone does not tell
      // where paint is.
      if (&stage.targetAt({x, box.y + row}) == &picture()) return true;
    }
    return false;
  }

  // No numeral may be small, off the stage, or hidden by the answer line or the picture.
  void expectAReadableRuler() {
    EXPECT_FALSE(the("ruler").overlaps(the("cKeypad")));
    for (const TextField* numeral : fieldsIn(the("ruler"))) {
      const Rect box = numeral->stageBounds();
      EXPECT_GE(numeral->format().size, 18);
      EXPECT_TRUE((Rect{0, 0, kStage.width, kStage.height}.contains(box))) << numeral->text();
      for (const char* other : {"cAnswerLine", picture().symbolName().c_str()}) {
        EXPECT_FALSE(box.overlaps(the(other).stageBounds())) << other << " on " << numeral->text();
      }
    }
  }

  void awaitNextPicture() {
    // The back button is away after a right answer, and its return tells that the next picture can
    // be measured.
    runUntil([this] { return sees("backGame"); }, 2100ms);
  }
};

TEST_F(MeasureLength, EveryPictureIsAsLongAsTheRulerSaysAndMeasuringAllWins) {
  record["highscore"] = 12;
  startWith("cCycle");
  std::set<std::string> measured;
  while (!sees("endMsg")) {
    SCOPED_TRACE(picture().symbolName());
    // Fails at once if a picture comes a second time.
    ASSERT_TRUE(measured.insert(picture().symbolName()).second);
    const Rect box = picture().stageBounds();
    // One pixel inside each end there must be paint, or the box would be longer than the picture a
    // child sees.
    EXPECT_TRUE(paintedAt(box.x + 1) && paintedAt(box.right() - 1));
    // A ball that is wider than high would show that a picture was stretched to reach its length.
    if (picture().symbolName() == "cBall") {
      EXPECT_NEAR(box.width, box.height, 0.01);
    }

    // Straight onto the picture, as most children will.
    layRuler(box.centre().y);
    expectAReadableRuler();
    ASSERT_EQ(readRuler(), std::to_string(picture().len));
    if (measured.size() == 1) snapshot("Measure1-play");
    type(readRuler());
    awaitNextPicture();
  }
  EXPECT_THAT(heard().back(), AnyOf("cGreatJob", "cVeryGood"));
  EXPECT_EQ(awaitEndPanel().currentFrame(), 2);
  snapshot("Measure1-end");
  EXPECT_EQ(textOf("score"), "24");
  EXPECT_EQ(textOf("highScore"), "12");
  EXPECT_EQ(record["highscore"], 24);

  tap("exit");
  EXPECT_TRUE(sees("cTut"));
  EXPECT_FALSE(sees("backGame"));
}

TEST_F(MeasureLength, TheRulerSnapsWithinTenPixelsAndKeepsItsHeightWhereItCanBeRead) {
  startWith("cRemote");
  const double edge = picture().stageBounds().x;
  // Half a pixel too far to snap: the ruler stays where it was dropped and no keypad comes.
  dropRulerAt({edge + 10.5, 300});
  EXPECT_FALSE(sees("cKeypad"));
  EXPECT_DOUBLE_EQ(zeroMark().x, edge + 10.5);

  dropRulerAt({edge - 10, 300});
  // From ten pixels away the zero mark jumps to the edge, while the height of 300 is kept.
  EXPECT_NEAR((zeroMark() - Point{edge, 300}).length(), 0, 0.01);
  expectFingerSizedKeys();

  layRuler(370);
  expectAReadableRuler();

  // Once the keypad is out, a drop far from the picture does not take it away, and the ruler can
  // be fetched back.
  dropRulerAt({639, 1});
  EXPECT_TRUE(sees("cKeypad"));
  layRuler();
  EXPECT_EQ(readRuler(), "3");
}

TEST_F(MeasureLength, TenCentimetresWaitForTheSecondDigit) {
  startWith("cPencil");
  layRuler(190);
  // The answer is 10, so one digit is not judged yet. Laying the ruler anew clears it.
  type("2");
  EXPECT_EQ(textOf("answer"), "2");
  layRuler(190);
  EXPECT_EQ(textOf("answer"), "");
  type("11");
  // Two digits make one mistake, and the lone 2 before them made none.
  EXPECT_THAT(heard(), Contains("cWrongMusic").Times(1));
  type("1");
  // The 1 outlasts the cross of the last answer, so the 0 completes it to 10.
  run(2s);
  EXPECT_TRUE(sees("cWrong"));
  snapshot("Measure1-wrong");
  type("0");
  EXPECT_TRUE(reads("Score : 1") && sees("cRight"));
  EXPECT_EQ(textOf("answer"), "10");

  // The ruler stays at home while the pictures fly.
  const Point home = zeroMark();
  dropRulerAt({300, 250});
  EXPECT_EQ(zeroMark(), home);

  // The next picture draws the centre to start from, and comes from the top left instead.
  random.script = {0, 0.5};
  runUntil([this] { return sees("cRemote"); });
  // The larger of the two is negative, so both are: the picture starts beyond the top left corner.
  EXPECT_LT(std::max(picture().x, picture().y), 0);
}

TEST_F(MeasureLength, TheFifthWrongAnswerEndsTheGameAndTheBackButtonStillLeaves) {
  startWith("cRemote");
  layRuler();
  // The picture is 3 long, so each 4 is a mistake of its own. The fifth one ends the game, and the
  // right 3 after it no longer scores.
  type("4444");
  EXPECT_FALSE(sees("endMsg"));
  type("43");
  EXPECT_EQ(awaitEndPanel().currentFrame(), 1);
  snapshot("Measure1-lost");
  EXPECT_EQ(textOf("score"), "0");
  tap("backGame");
  EXPECT_FALSE(inGame());
}

TEST_F(MeasureLength, TheFirstPlayMeasuresOnePictureAndScoresIt) {
  startWith("cPencil", true);
  // Set as soon as the game begins, so a demonstration that is broken off does not come again.
  EXPECT_EQ(record["tutorial"], 1);
  EXPECT_FALSE(sees("backGame"));
  run(3s);
  EXPECT_EQ(readRuler(), "10");
  expectAReadableRuler();
  // Typing is ignored while the demonstration runs, and the answer below still begins with its own
  // 1.
  type("5");
  run(3s);
  snapshot("Measure1-demonstration");
  EXPECT_EQ(textOf("answer"), "1");
  EXPECT_TRUE(the("one").stageBounds().contains(the("cHand").position()));
  run(3s);
  EXPECT_TRUE(reads("Score : 1"));
  EXPECT_FALSE(sees("cHand") || sees("cKeypad") || sees("cAnswerLine"));
  awaitNextPicture();
  layRuler();
  type(readRuler());
  EXPECT_TRUE(reads("Score : 2"));
  awaitNextPicture();
  tap("backGame");

  open("Measure1");
  run(3s);
  snapshot("Measure1-intro");
  tap("cTut");
  EXPECT_FALSE(sees("cHand"));
}

}  // namespace
}  // namespace pebblewick

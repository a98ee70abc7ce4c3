/*
 * Plays a game in which pictures ride past on a belt and are weighed on a scale with a needle. The
 * fixture waits for a picture to come into reach, drags it to the scale, waits for the keypad and
 * types the numeral that the needle points at. Masses are thus read from the dial as a child would
 * read them. Other tests look at what costs a bee, how the game ends, and what a pause, the
 * background or the demonstration may change.
 */
#include <gmock/gmock.h>

#include "tests/games/measurement/MeasuringChild.h"

namespace pebblewick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// How far the needle's tip lies from its pivot, along its own x axis.
constexpr double kNeedle = 51;

class MeasurementOfMass : public MeasuringChild {
 protected:
  Store::Fields& record = store.records["massMeasure"];

  void startAgain() {
    record["tutorial"] = 1;
    open("Measure2");
    tap("cInst");
    // Drops the sounds of the opening, so a test hears just what its own steps cause.
    heard();
  }

  // The pictures are numbered from 0, in the order in which they arrive.
  Node& object(int position) const { return the("object" + std::to_string(position)); }

  void putOnScale(int position) {
    // Before this the picture is too near the edge where it enters to be taken hold of.
    runUntil([&] { return object(position).x > 30; });
    drag(object(position), the("cScale"));
  }

  void weigh(int position) {
    putOnScale(position);
    runUntil([this] { return sees("cKeyPad"); }, 4s);
  }

  /// From the needle's pivot to its tip, on the screen.
  Point needle() const { return the("pointer").toStage({kNeedle, 0}) - the("pointer").toStage({}); }

  /// The numeral that the needle points at exactly.
  std::string readDial() const {
    for (const TextField* numeral : fieldsIn(the("scale"))) {
      // The unit is written on the dial too, but it is no numeral.
      if (numeral->text() == "kg") continue;
      const Point way = numeral->stageBounds().centre() - the("pointer").toStage({});
      // Compares directions as seen from the pivot. A tenth of a degree allows for rounding and
      // not for a needle beside the numeral.
      if (std::abs(Angle(way.direction() - needle().direction())) < 0.1) return numeral->text();
    }
    throw std::runtime_error("the needle stands between two numerals");
  }

  // Lets one frame pass to measure the belt's speed, so calling it moves the game on.
  double stepOf(const Node& picture) {
    const double before = picture.x;
    runFrames();
    return picture.x - before;
  }
};

TEST_F(MeasurementOfMass, TheNeedleRestsOnEveryMassAndWeighingAllWins) {
  record["highscore"] = 9;
  startAgain();
  EXPECT_EQ(readDial(), "0");
  std::string masses;
  for (int position = 0; position < 14; ++position) {
    // The belt gets faster with the sixth and the eleventh picture, which have the positions 5 and
    // 10.
    EXPECT_NEAR(stepOf(object(position)), position < 5 ? 0.53 : position < 10 ? 0.63 : 0.73, 1e-9);
    weigh(position);
    EXPECT_NEAR(needle().length(), kNeedle, 0.01);
    // Just inside its tip the needle itself is what a touch finds, so nothing covers it.
    EXPECT_EQ(&stage.targetAt(the("pointer").toStage({kNeedle - 2, 0})), &the("pointer"));
    // The picture stands on the pan: neither above it nor sunk into it.
    const Rect box = object(position).stageBounds();
    const Point foot{box.centre().x, box.bottom()};
    // One pixel below the picture's foot is the scale. Further left and three pixels higher it is
    // not.
    EXPECT_TRUE(the("cScale").contains(stage.targetAt(foot + Point{0, 1})));
    EXPECT_FALSE(the("cScale").contains(stage.targetAt(foot - Point{40, 3})));
    // A finger finds it also in a corner of its box.
    EXPECT_EQ(&stage.targetAt({box.x + 1, box.y + 1}), &object(position));
    if (position == 3) snapshot("Measure2-play");
    masses += readDial();
    type(readDial());
    EXPECT_THAT(heard(), ElementsAre("cRightMusic"));
  }
  // The digits stand in the order of arrival, so `object0` weighs 1 and `object1` weighs 5. The
  // other tests rely on these two.
  EXPECT_EQ(masses, "15268937425278");
  EXPECT_EQ(awaitEndPanel().currentFrame(), 2);
  snapshot("Measure2-end");
  EXPECT_EQ(textOf("score"), "14");
  EXPECT_EQ(textOf("highScore"), "9");
  EXPECT_EQ(record["highscore"], 14);

  tap("exit");
  EXPECT_TRUE(sees("cInst"));
}

TEST_F(MeasurementOfMass, ThePadComesWhenTheNeedleRestsAndTheFifthWrongDigitEndsTheGame) {
  startAgain();
  run(10s);
  putOnScale(1);
  // The wait grows with the mass, and this picture weighs 5: after 55 - 2 = 53 frames there is no
  // pad, one frame later there is.
  runFrames(11 * 5 - 2);
  EXPECT_FALSE(sees("cKeyPad"));
  runFrames();
  expectFingerSizedKeys();

  // The pan holds one picture at a time.
  const double onBelt = object(0).y;
  drag(object(0), the("cScale"));
  // The second picture is back at its height on the belt while the first one keeps the pan.
  EXPECT_EQ(object(0).y, onBelt);

  // Clearing an empty answer is neither a mistake nor a sound.
  tap("clear");
  EXPECT_THAT(heard(), IsEmpty());
  // Each digit is judged at once, so these are four mistakes. The 4 below is the fifth, and the
  // right 5 after it comes too late.
  type("0123");
  EXPECT_TRUE(sees("cWrong"));
  EXPECT_EQ(textOf("kg"), "");
  run(2s);
  snapshot("Measure2-wrong");
  type("45");
  EXPECT_EQ(awaitEndPanel().currentFrame(), 1);
  snapshot("Measure2-lost");
  EXPECT_EQ(textOf("score"), "0");
  EXPECT_FALSE(sees("backGame"));
  tap("actExit");
  EXPECT_FALSE(inGame());
}

TEST_F(MeasurementOfMass, EachPictureThatFallsCostsABee) {
  startAgain();
  drag(reach(object(0)), {400, 100});
  EXPECT_TRUE(sees("falling"));
  run(5s);
  EXPECT_FALSE(sees("falling"));
  // One of the five bees is gone.
  EXPECT_EQ(all("cBee").size(), 4);

  // The game ends with a picture in the hand, which is then no longer weighed.
  runUntil([this] { return object(5).x > 30; });
  press(reach(object(5)));
  // Pictures 1 to 4 go unweighed and cost the other four bees, while the sixth picture is held.
  EXPECT_EQ(awaitEndPanel(90s).currentFrame(), 1);
  moveTo(the("cScale").stageBounds().centre());
  release();
  run(4s);
  EXPECT_FALSE(sees("object4") || sees("cKeyPad"));
  // The belt stands once the game is over.
  EXPECT_EQ(stepOf(object(6)), 0);
}

TEST_F(MeasurementOfMass, TheBeltKeepsPaceWithItsPicturesAndCarriesThemClearOfTheScale) {
  startAgain();
  const double ahead = object(0).x - the("beltRibs").x;
  std::string rollerFrames;
  for (int step = 0; step < 4; ++step) {
    runFrames(step == 0 ? 1 : 20);
    rollerFrames += std::to_string(clip("roller").currentFrame());
    // The ribs repeat every 25, so the distance is compared without whole multiples of that: a
    // picture 50 further ahead of the ribs' origin still rides on the same spot.
    EXPECT_NEAR(std::remainder(object(0).x - the("beltRibs").x - ahead, 25), 0, 0.1);
  }
  EXPECT_EQ(rollerFrames, "2342");
  for (int position = 0; position < 14; ++position) {
    EXPECT_GT(object(position).stageBounds().y, the("cScale").stageBounds().bottom());
  }
}

TEST_F(MeasurementOfMass, TheLastPictureOffTheBeltEndsTheGameOnceByTheBeesThatAreLeft) {
  // The fourteenth picture is left to fall and costs one bee more. Three mistakes and the fall
  // make four, which still wins, and four and the fall make five, which loses.
  for (const auto& [mistakes, ending] : {std::pair{"000", 2}, {"0000", 1}}) {
    startAgain();
    for (int position = 0; position < 13; ++position) {
      weigh(position);
      // The first picture weighs 1, so each 0 is a mistake.
      if (position == 0) type(mistakes);
      type(readDial());
    }
    EXPECT_EQ(awaitEndPanel().currentFrame(), ending);
    // The last picture and the last bee can go at the same moment, and still just one panel may
    // come.
    EXPECT_EQ(all("endMsg").size(), 1);
    tap("actExit");
  }
}

TEST_F(MeasurementOfMass, APauseStopsAllButTheNeedleAlsoAcrossTheBackground) {
  startAgain();
  tap("cPause");
  // During the pause a picture cannot be pulled off the belt.
  drag(reach(object(0)), {400, 100});
  EXPECT_FALSE(sees("falling"));
  tap("cPause");

  putOnScale(0);
  tap("cPause");
  leaveFor(3s);
  run(1s);
  EXPECT_EQ(textOf("pause"), "Play");
  EXPECT_EQ(stepOf(object(1)), 0);
  snapshot("Measure2-paused");
  // The needle has come to rest in spite of the pause, so the mass can be read, but typing it does
  // not count yet.
  type(readDial());
  EXPECT_TRUE(reads("Score : 0"));

  tap("cPause");
  type(readDial());
  // The answer stays for 17 frames and is gone with the next.
  runFrames(17);
  EXPECT_EQ(textOf("kg"), "1");
  runFrames();
  EXPECT_FALSE(sees("cWeightAnswer"));
}

TEST_F(MeasurementOfMass, GoingToTheBackgroundDoesNotDropThePictureInTheHand) {
  startAgain();
  press(reach(object(0)));
  moveTo({400, 100});
  leaveFor(3s);
  // Coming back must not count as letting go above the floor, so the same picture can still be
  // weighed.
  ASSERT_FALSE(sees("falling"));
  weigh(0);
  EXPECT_EQ(readDial(), "1");
}

TEST_F(MeasurementOfMass, TheFirstPlayWeighsOnePictureWithoutScoringIt) {
  open("Measure2");
  run(4s);
  snapshot("Measure2-intro");
  tap("cInst");
  EXPECT_EQ(record["tutorial"], 1);
  runUntil([this] { return sees("cKeyPad"); }, 4s);
  // Neither the digit nor the pause may disturb the demonstration, which goes on to fill in the
  // mass itself.
  type("7");
  tap("cPause");
  run(2900ms);
  snapshot("Measure2-demonstration");
  run(200ms);
  EXPECT_EQ(textOf("kg"), readDial());
  EXPECT_THAT(heard(), ElementsAre("cRightMusic"));
  EXPECT_EQ(stepOf(object(1)), 0);
  EXPECT_FALSE(sees("backGame"));

  run(2s);
  EXPECT_FALSE(sees("object0") || sees("cKeyPad"));
  for (int position = 1; position < 14; ++position) {
    weigh(position);
    type(readDial());
  }
  EXPECT_EQ(awaitEndPanel().currentFrame(), 2);
  // Fourteen pictures less the one that was demonstrated.
  EXPECT_EQ(textOf("score"), "13");
}

}  // namespace
}  // namespace pebblewick

/*
 * Plays a pouring game from outside, through taps and frames, and checks what a player would see
 * and hear. The draw is scripted so that the asked amount is known, the tap is opened and shut
 * around a pour, and the verdict is read from the screen, the sounds and the log. A pour ends
 * after a set number of frames, when the water meets the asked line, or when the tap closes by
 * itself.
 */
#include <gmock/gmock.h>

#include "tests/support/TestApp.h"

namespace pebblewick {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

class MeasureCapacity : public testing::Test, public TestApp {
 protected:
  Store::Fields& record = store.records["capacityMeasure"];

  // Aims at the middle of one of twenty equal shares of the draw, so that rounding cannot tip it
  // into the next: 50 gives 0.025 and 1000 gives 0.975.
  static double drawOf(int ml) { return (ml - 25) / 1000.0; }

  void openAsking(int ml) {
    browseTo("Measure3");
    random.script = {drawOf(ml)};
    open("Measure3");
  }

  void turnTap() { tap(the("tapBody").stageBounds().centre()); }
  void pourFor(int frames) {
    turnTap();
    runFrames(frames);
    turnTap();
  }

  double waterTop() const { return the("water").stageBounds().y; }
  bool beakerIsEmpty() const { return the("water").stageBounds().empty(); }

  /// The height on the screen of the line that is named as the heading's amount.
  double askedGraduation() const {
    // "50 ml water" is cut to "50". "1 Ltr" holds no " ml", so find() gives npos and the whole
    // text stays as the name.
    const std::string amount = textAfter("Fill ");
    const std::string name = amount.substr(0, amount.find(" ml"));
    for (const char* kind : {"hundredMark", "fiftyMark"}) {
      for (const Node* mark : all(kind)) {
        if (textOf(*mark->parent()) == name) return mark->stageBounds().centre().y;
      }
    }
    throw std::runtime_error("no graduation is named " + name);
  }

  void fillToGraduation() {
    turnTap();
    runFrames();
    // Stage heights grow downwards, so the rising water has met the line once its top is no longer
    // the greater value.
    runUntil([this, line = askedGraduation()] { return waterTop() <= line; });
    turnTap();
  }
};

TEST_F(MeasureCapacity, WaterOnTheNamedGraduationIsThatAmountAndTwentyRightAnswersWin) {
  record["highscore"] = 12;
  openAsking(50);
  snapshot("Measure3-intro");
  for (int ml = 50; ml <= 1000; ml += 50) {
    SCOPED_TRACE(ml);
    EXPECT_TRUE(reads(ml == 1000 ? "Fill 1 Ltr" : "Fill " + std::to_string(ml) + " ml water"));
    EXPECT_EQ(heard().back(), "c" + std::to_string(ml / 50));
    EXPECT_TRUE(beakerIsEmpty());
    // The rate follows the amount asked, not the level in the beaker: 300 ml take about 14.3
    // seconds, but 350 ml only about 6.7.
    const Duration opened = now();
    fillToGraduation();
    // 21 ml a second up to 300 ml, and 52.5 beyond.
    EXPECT_NEAR((now() - opened) / 1.0s, ml / (ml <= 300 ? 21 : 52.5), 0.1);
    EXPECT_NEAR(std::stod(log.back()), ml, 2);
    EXPECT_NEAR(the("waterSurface").stageBounds().centre().y, waterTop(), 0.01);
    ASSERT_EQ(textAfter("Score : "), std::to_string(ml / 50));

    // The same amount is drawn again, and the tap stays shut while the beaker slides.
    random.script = {drawOf(ml), drawOf(ml + 50)};
    if (ml == 1000) random.script.clear();
    turnTap();
    if (ml == 450) snapshot("Measure3-right");
    run(4100ms);
  }
  EXPECT_THAT(heard().back(), AnyOf("cGreatJob", "cVeryGood"));
  EXPECT_EQ(awaitEndPanel().currentFrame(), 2);
  snapshot("Measure3-end");
  EXPECT_EQ(textOf("score"), "20");
  EXPECT_EQ(textOf("highScore"), "12");
  EXPECT_EQ(record["highscore"], 20);

  tap("exit");
  EXPECT_TRUE(reads("Score : 0") && sees("msg"));
}

TEST_F(MeasureCapacity, AnAmountIsRightWithinThirtyMillilitres) {
  for (const auto& [frames, right] :
       {std::pair{28, false}, {29, true}, {114, true}, {115, false}}) {
    openAsking(50);
    pourFor(frames);
    EXPECT_EQ(sees("cRight"), right) << frames;
    EXPECT_EQ(sees("cWrong"), !right) << frames;
    tap("backGame");
  }
}

TEST_F(MeasureCapacity, TooLittleWaterStaysAndCanBeToppedUp) {
  openAsking(650);
  turnTap();
  runFrames(250);
  snapshot("Measure3-play");
  // A finger on the glass does not reach the stream behind it.
  tap(the("stream").stageBounds().centre());
  EXPECT_TRUE(sees("splash"));
  turnTap();
  EXPECT_EQ(log.back(), "437.5,125");
  EXPECT_FALSE(sees("msg") || sees("stream") || sees("splash"));
  run(2s);
  snapshot("Measure3-wrong");
  // The first 250 frames left 437.5 ml at 1.75 each. Another 120 add 210, and 647.5 is near enough
  // to 650.
  pourFor(120);
  EXPECT_TRUE(reads("Score : 1"));
}

TEST_F(MeasureCapacity, TheTapClosesByItselfWhichIsRightForALitre) {
  openAsking(1000);
  turnTap();
  runUntil([this] { return sees("cRight"); });
  EXPECT_THAT(log, IsSupersetOf({"289", "1011.5,289"}));
  EXPECT_FALSE(sees("stream"));
}

TEST_F(MeasureCapacity, TooMuchWaterIsPouredAwayAndTheFifthWrongAnswerEndsTheGame) {
  openAsking(950);
  for (int i = 0; i < 5; ++i) {
    EXPECT_FALSE(sees("endMsg"));
    // The tap is left open until it closes by itself. The litre test logs 1011.5 ml for that,
    // which is 61.5 too much here. Each round needs the emptied beaker to start from nothing.
    turnTap();
    runUntil([this] { return sees("cWrong"); });
    EXPECT_TRUE(beakerIsEmpty());
  }
  EXPECT_THAT(heard(), Contains("cWrongMusic").Times(5));
  EXPECT_EQ(awaitEndPanel().currentFrame(), 1);
  snapshot("Measure3-lost");
  EXPECT_FALSE(sees("backGame"));
  tap("actExit");
  EXPECT_FALSE(inGame());
}

TEST_F(MeasureCapacity, TheAmountIsSpokenAgainAfterTheBackground) {
  openAsking(300);
  heard();
  leaveFor(2s);
  EXPECT_THAT(heard(), ElementsAre("c6"));
}

}  // namespace
}  // namespace pebblewick

/*
 * Checks a walking game about subtraction, first through its question maker alone and then as a
 * child plays it. The question tests feed `drawQuestion` with plain or scripted random numbers and
 * look at the numbers and cards that come back. The game tests drive the whole app in simulated
 * time: they wait for a gate, work the sum out from the text on the screen, drag a card and look
 * at marks, sounds, score and the stored record. A gate has to be awaited before a card is looked
 * for, and the store has to be filled before the game opens.
 */
#include <gmock/gmock.h>

#include "games/addition/Add4/Question.h"
#include "tests/support/TestApp.h"

namespace pebblewick {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

/// The random number that makes `Random::below(count)` give `value`.
double giving(int value, int count) { return (value + 0.5) / count; }

// Draws 5000 questions from a fixed seed, so a failure comes back on each run. The right answer
// has to be the first of the four options.
TEST(WalkToSchoolQuestion, NeverBorrowsAndOffersFourDifferentCards) {
  Random random(4);
  std::set<int> firstNumbers;
  for (int i = 0; i < 5000; ++i) {
    const auto [num1, num2, options] = add4::drawQuestion(random);
    firstNumbers.insert(num1);
    // The ones of the second number never exceed those of the first, so 47 - 45 may come and 45 -
    // 37 may not.
    ASSERT_LE(num2 % 10, num1 % 10);
    ASSERT_LE(num2, num1);
    // Both numbers have one digit or both have two, so 47 - 5 is not asked.
    ASSERT_EQ(num2 >= 10, num1 >= 10);
    ASSERT_EQ(options.front(), num1 - num2);
    ASSERT_EQ(std::set(options.begin(), options.end()).size(), 4);
  }
  // The lowest and the highest first number must both turn up, which shows that the range 1 to 97
  // is used up to its ends.
  EXPECT_EQ(*firstNumbers.begin(), 1);
  EXPECT_EQ(*firstNumbers.rbegin(), 97);
}

// The script pins the question to 84 - 11 and its first three cards to 73, 23 and 24, so that
// `slip` decides the last card alone.
TEST(WalkToSchoolQuestion, TheLastCardIsANearMiss) {
  const auto optionsWith = [](std::initializer_list<double> slip) {
    ScriptedRandom random(1);
    random.script = {giving(83, 97), 0, 0, 0, 0.5, giving(1, 100), 0.999, 0.9};
    random.script.insert(random.script.end(), slip);
    return add4::drawQuestion(random).options;
  };
  // Here the last card keeps just the first digit of 73.
  EXPECT_THAT(optionsWith({0.9}), ElementsAre(73, 23, 24, 7));
  // A low first number replaces the tens instead: with 0 for the 7, 73 becomes 3.
  EXPECT_THAT(optionsWith({0, giving(0, 10)}), ElementsAre(73, 23, 24, 3));
  // A 2 for the tens would make 23, which is already a card, so the next two numbers of the script
  // are used and give 93.
  EXPECT_THAT(optionsWith({0, giving(2, 10), 0, giving(9, 10)}), ElementsAre(73, 23, 24, 93));
}

class WalkToSchool : public testing::Test, public TestApp {
 protected:
  // A reference into the store: a test can prepare the record before the game opens and later sees
  // what the game wrote.
  Store::Fields& record = store.records["goToSchool"];

  void setOff() {
    open("Add4");
    tap("cPlay");
  }
  void setOffAgain() {
    // With `mode` at 1 the demonstration at the first gate is left out.
    record["mode"] = 1;
    setOff();
  }

  // The tick must be gone too, or a gate that was just answered would pass for the next one.
  bool asked() const { return reads("Drag the correct answer") && !sees("cRight"); }
  void awaitGate() {
    runUntil([this] { return asked(); }, 5s);
  }
  void awaitSchool() {
    runUntil([this] { return sees("cSchool"); }, 2s);
  }

  /// Works the subtraction out from the screen.
  Node& card(bool right) const {
    // From "- 47 \n- 45\n=" the first `stoi` starts after "- " and reads 47, the second starts
    // after the last minus sign and reads 45, so the difference is 2. Text behind the equals sign
    // does no harm, because `stoi` stops at the line break.
    const std::string sum = textOf("qTextF");
    const int difference = std::stoi(sum.substr(2)) - std::stoi(sum.substr(sum.rfind('-') + 1));
    for (Node* each : all("card")) {
      // For a wrong card this takes the first one whose number differs from the difference.
      if ((textOf(*each) == std::to_string(difference)) == right) return *each;
    }
    throw std::runtime_error("no such card for " + sum);
  }
  void answer(bool rightly) { drag(card(rightly), the("box")); }
  void passGates(int count) {
    for (int i = 0; i < count; ++i) {
      awaitGate();
      answer(true);
    }
  }

  int secondsLeft() const {
    // "2 : 05" gives 2 before the colon and 5 after it, so 125 seconds.
    const std::string time = textOf("time");
    return 60 * std::stoi(time) + std::stoi(time.substr(time.find(':') + 1));
  }
};

TEST_F(WalkToSchool, TheIntroSpeaksAndWaitsForAnyTap) {
  open("Add4");
  run(5s);
  snapshot("Add4-intro");
  EXPECT_TRUE(reads("Guide Alex to his School"));
  EXPECT_THAT(heard(), ElementsAre("cAudio5"));
  EXPECT_FALSE(sees("backGame"));

  leaveFor(2s);
  tap("audioBtn");
  // The intro's `cAudio5` must not be among these, although the app was left and entered again
  // before the tap.
  EXPECT_THAT(sounding(), ElementsAre("cAudio6", "cAudio7"));
  // The map still stands on its first frame, so the time spent on the intro was not walked.
  EXPECT_EQ(clip("cMapAnim").currentFrame(), 1);
  run(1s);
  EXPECT_TRUE(reads("10 m"));
}

TEST_F(WalkToSchool, AFaultlessWalkMeetsFifteenGatesAndReachesSchool) {
  record["highscore"] = 9;
  setOffAgain();
  std::vector<Duration> approaches;
  for (int gate = 1; gate <= 15; ++gate) {
    const Duration start = now();
    // The cards of the last gate have to go first. Then the time from the gate passing x = 428 to
    // its question is a measure of the walking speed.
    runUntil([this] { return !sees("card"); }, 2s);
    runUntil([this] { return the("gate").x < 428; }, 4s);
    const Duration sighted = now();
    awaitGate();
    approaches.push_back(now() - sighted);
    EXPECT_GT(now() - start, 3s);
    if (gate == 8) snapshot("Add4-play");
    // A stay of six seconds at each gate must not end the faultless walk.
    run(6s);
    answer(true);
  }
  EXPECT_LT(approaches.back(), approaches.front() - 80ms) << "the gates come ever faster";
  // Empties the list of heard sounds, so that the check below sees just those of the arrival.
  heard();
  awaitSchool();
  EXPECT_THAT(heard(), ElementsAre("cChildrenClap", AnyOf("cGreatJob", "cVeryGood")));
  EXPECT_EQ(sounding().count("cAudio6"), 0);
  EXPECT_EQ(textOf("score"), "15");
  // The panel shows the best from before this walk, while the record already holds the new 15.
  EXPECT_EQ(textOf("highScore"), "9");
  EXPECT_EQ(record["highscore"], 15);
  EXPECT_FALSE(sees("cBee") || sees("backGame"));
  run(500ms);
  snapshot("Add4-end");

  const double height = the("red").y;
  run(1s);
  // y grows downwards, so `red` has risen by 100 within the second.
  EXPECT_NEAR(the("red").y, height - 100, 2);
  runUntil([this] { return the("red").y >= 400; }, 5s);
  tap("cNext");
  runFrames();
  EXPECT_FALSE(inGame());
  EXPECT_THAT(sounding(), IsEmpty());
}

TEST_F(WalkToSchool, AFirstPlayShowsThenHintsAndReachesSchoolByTheMap) {
  setOff();
  awaitGate();
  EXPECT_FALSE(sees("backGame"));
  // A card dragged during the demonstration is no answer, so no cross may appear.
  answer(false);
  EXPECT_FALSE(sees("cWrong"));
  // Kept from before the demonstration, to prove afterwards that this very card was carried to the
  // box.
  Node& shown = card(true);
  run(1800ms);
  snapshot("Add4-demonstration");
  runUntil([this] { return sees("cRight"); }, 3s);
  EXPECT_EQ(shown.position(), the("box").toStage({0, 0}));
  // The demonstration leaves the sum open, whereas a child's right card writes the result behind
  // the equals sign.
  EXPECT_THAT(textOf("qTextF"), EndsWith("="));
  EXPECT_TRUE(sees("backGame"));
  // The record changes between this gate and the next, where the hint is shown.
  EXPECT_EQ(record["mode"], 0);

  awaitGate();
  snapshot("Add4-hint");
  EXPECT_EQ(record["mode"], 1);
  EXPECT_EQ(the("cArrow").position(), card(true).position());
  answer(true);
  EXPECT_FALSE(sees("cArrow"));
  passGates(13);
  awaitSchool();
  // The demonstration, the hinted gate and 13 more make 15 gates, and the first one does not
  // score. With no earlier record the walk's own 14 stands as the best.
  EXPECT_EQ(textOf("score"), "14");
  EXPECT_EQ(textOf("highScore"), "14");
}

TEST_F(WalkToSchool, TheRightCardCompletesTheSumAndLocksTheOthers) {
  setOffAgain();
  // The values 46, 3 and 4 each come out one higher: 47 for the first number, then the digits 4
  // and 5 of the second.
  random.script = {giving(46, 97), giving(3, 4), giving(4, 7)};
  awaitGate();
  EXPECT_EQ(textOf("qTextF"), "- 47 \n- 45\n=");
  EXPECT_GE(card(true).width(), 44);
  answer(true);
  // The sum shows the result with two digits, the box shows it as it stands on the card.
  EXPECT_EQ(textOf("qTextF"), "- 47 \n- 45\n=02");
  EXPECT_EQ(textOf("box"), "2");
  answer(false);
  EXPECT_FALSE(sees("cWrong"));
  snapshot("Add4-right");
}

TEST_F(WalkToSchool, TheThirdWrongCardEndsTheWalkButAStrayDropCostsNothing) {
  setOffAgain();
  passGates(2);
  awaitGate();
  Node& stray = card(false);
  // A copy, because the card's own position changes as it is dragged.
  const Point home = stray.position();
  drag(home, {320, 340});
  EXPECT_EQ(stray.position(), home);

  // The gate takes a card as well as the box does, so this is the first of the three wrong
  // answers.
  drag(stray, the("gate"));
  EXPECT_EQ(the("cWrong").position(), home);
  EXPECT_EQ(clip("player").currentFrame(), clip("player").frameOf("nod"));
  run(2s);
  answer(false);
  runFrames(10);
  snapshot("Add4-wrong");
  answer(false);
  EXPECT_EQ(awaitEndPanel().currentFrame(), 2);
  snapshot("Add4-lost");
  EXPECT_EQ(textOf("score"), "2");
  EXPECT_EQ(record["highscore"], 2);
  leaveFor(2s);
  EXPECT_THAT(sounding(), IsEmpty());

  tap("exit");
  EXPECT_TRUE(sees("cPlay"));
}

TEST_F(WalkToSchool, TheClockRunsOutAtAGateAlsoWithACardInHand) {
  setOffAgain();
  run(161500ms);
  EXPECT_EQ(textOf("time"), "0 : 01");
  // The right card hangs over the box when the time runs out. Letting go afterwards must not
  // score.
  press(reach(card(true)));
  moveTo(the("box").toStage({0, 0}));
  run(1s);
  release();
  EXPECT_EQ(awaitEndPanel().currentFrame(), 1);
  EXPECT_EQ(textOf("score"), "0");
  tap("actExit");
  EXPECT_FALSE(inGame());
}

TEST_F(WalkToSchool, OnlyFiveRightInARowAddAMinute) {
  setOffAgain();
  passGates(4);
  awaitGate();
  // The wrong card breaks the row after four. `passGates(4)` then starts with a second try at this
  // same gate, so the right card after it is the fifth in the new row.
  answer(false);
  passGates(4);
  awaitGate();
  const int before = secondsLeft();
  // Eight right cards lie behind, but no five in a row, so no minute has been added.
  EXPECT_LT(before, 150);
  answer(true);
  runFrames(12);
  snapshot("Add4-streak");
  EXPECT_TRUE(reads("Streak of 5!!!\n1 Minute added"));
  runUntil([this] { return !sees("cStreak"); }, 2s);
  EXPECT_NEAR(secondsLeft(), before + 60, 1);
}

TEST_F(WalkToSchool, TheWalkStandsWithTheTimerAndMissesNoGate) {
  setOffAgain();
  const auto frames = [this] {
    return std::array{clip("player").currentFrame(), clip("road").currentFrame(),
                      clip("cMapAnim").currentFrame()};
  };
  // The pause falls on the very frame of the checkpoint, where going on could most easily carry
  // the map past it without a gate.
  runUntil([this] { return clip("cMapAnim").currentFrame() == 90; });
  const auto atCheckpoint = frames();
  tap("cTimer");
  run(7s);
  EXPECT_EQ(frames(), atCheckpoint);
  tap("cTimer");
  // A frame that follows the tap too closely for a tick takes the map past the checkpoint.
  runtime.scheduler.runFrame();
  runUntil([this] { return asked(); }, 1s);

  // While the timer stands, even the right card is not taken. After the second tap the same answer
  // counts.
  tap("cTimer");
  answer(true);
  EXPECT_FALSE(sees("cRight"));
  tap("cTimer");
  answer(true);
  run(2s);
  const int walked = clip("cMapAnim").currentFrame();
  // A minute in the background may move the map by one frame at most.
  leaveFor(60s);
  EXPECT_NEAR(clip("cMapAnim").currentFrame(), walked, 1);
}

TEST_F(WalkToSchool, OnlyTheFirstGateSpeaksButTheSpeakerAlwaysAnswersATap) {
  setOffAgain();
  awaitGate();
  EXPECT_THAT(heard(), Contains("cAudio4"));
  EXPECT_GE(the("audioBtn").stageBounds().y, 0);
  answer(true);
  run(2500ms);
  // The voice starts again on the return, and the next gate cuts it off.
  leaveFor(2s);
  heard();
  awaitGate();
  EXPECT_THAT(heard(), IsEmpty());
  tap("audioBtn");
  EXPECT_THAT(heard(), ElementsAre("cAudio4"));

  answer(true);
  tap("backGame");
  // Leaves time for whatever the right answer had set going, which must not sound once the game is
  // left.
  run(5s);
  EXPECT_FALSE(inGame());
  EXPECT_THAT(sounding(), IsEmpty());
}

}  // namespace
}  // namespace pebblewick

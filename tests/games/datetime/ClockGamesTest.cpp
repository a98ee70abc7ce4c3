// What is the Time, Set the Clock and Right on Time, and the frame that they share.
#include <gmock/gmock.h>

#include "kit/clock/Dial.h"
#include "tests/support/TestApp.h"

namespace pebblewick {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;

// What the shared tests need to know of a game: the menu entry that opens it, the key of its
// stored record, and whether the sounds of its last answer can include a voice.
struct ClockGame {
  std::string menuId;
  std::string record;
  /// Whether a voice can follow the twelfth answer.
  bool lastRightVoice;
  // The same for a wrong twelfth answer. Each flag adds one sound to the number that a test
  // expects.
  bool lastWrongVoice;
};

const ClockGame kWhatIsTheTime{"Time3", "tellingTimeG1", false, true};
const ClockGame kSetTheClock{"Time4", "settingTimeG1", true, true};
const ClockGame kRightOnTime{"Time5", "stoppingTimeG1", false, false};

// Plays any of the three games by looking at the dial and the texts. `prepare` does the part in
// which the games differ, and `answer` adds the tap that they have in common. A question must have
// arrived before it is prepared.
class ClockPlayer : public testing::Test, public TestApp {
 protected:
  explicit ClockPlayer(const ClockGame& played)
      : menuId(played.menuId), record(store.records[played.record]) {}

  void openAgain() {
    record["tutorial"] = 1;
    open(menuId);
  }

  /// Makes `hour` the first question.
  void deal(int hour) { random.script = {(hour - 0.5) / 12}; }
  void snap(const std::string& moment) { snapshot(menuId + "-" + moment); }
  bool marked() const { return sees("cRight") || sees("cWrong"); }

  void awaitQuestion() {
    // The mark of the last answer has to go first, then two seconds let the next question come
    // into place.
    runUntil([this] { return !marked(); }, 2100ms);
    run(2s);
  }

  /// Where on the stage the dial has that numeral.
  Point numeral(int hour) const {
    // `hour` has to be one of the numerals on the face, 1 to 12.
    const auto numerals = fieldsIn(the("clockFace"));
    return (*std::ranges::find(numerals, std::to_string(hour), &TextField::text))->toStage({});
  }

  /// The numeral that a hand points at, within two degrees, or 0.
  int pointedAt(std::string_view handName) const {
    const Node& hand = the(handName);
    const Point pivot = hand.toStage({});
    // The hand points upwards in its own coordinates. Taking both points to the stage includes its
    // rotation and that of whatever holds it.
    const double direction = (hand.toStage({0, -1}) - pivot).direction();
    for (int hour = 1; hour <= 12; ++hour) {
      if (std::abs(Angle((numeral(hour) - pivot).direction() - direction)) < 2) return hour;
    }
    return 0;
  }

  int askedHour() const {
    // In the first game the dial is the question, and in the others the hour stands in the prompt.
    if (menuId == "Time3") return pointedAt("hourHand");
    return std::stoi(textAfter(menuId == "Time4" ? "Set the Clock to " : "Stop the Clock at\n"));
  }

  /// Does all that an answer needs but the last tap, and returns what is to be tapped.
  Node& prepare(bool rightly) {
    // Read before anything is moved, since in the first game it comes from the hand itself.
    const int hour = askedHour();
    if (menuId == "Time3") {
      for (Node* tile : all("cNumbers")) {
        if ((textOf(*tile) == std::to_string(hour) + " O'Clock") == rightly) return *tile;
      }
    } else if (menuId == "Time4") {
      // A wrong answer goes one hour on, with 12 followed by 1: 12 % 12 + 1 = 1. The drop lies
      // beside the numeral, so the hand has to snap to the hour by itself.
      drag(reach(the("hourHand")), numeral(rightly ? hour : hour % 12 + 1) + Point{8, -8});
    } else if (rightly) {
      // The minute hand turns 6 degrees a minute, so the two degrees of `pointedAt` leave just the
      // full hour. For a wrong answer nothing is awaited, and the tap comes while the clock shows
      // another time.
      runUntil([&] { return pointedAt("minuteHand") == 12 && pointedAt("hourHand") == hour; }, 16s);
    }
    return the("test");
  }

  void answer(bool rightly) { tap(prepare(rightly)); }

  std::string menuId;
  // Bound to the store in the constructor, which works because the base `TestApp` is built before
  // the members.
  Store::Fields& record;
};

class ClockGames : public ClockPlayer, public testing::WithParamInterface<ClockGame> {
 protected:
  ClockGames() : ClockPlayer(GetParam()) {}

  /// Returns the hours that were asked, the twelfth among them.
  std::set<int> playToLastQuestion(int mistakes) {
    std::set<int> asked;
    for (int i = 0; i < 12; ++i) {
      awaitQuestion();
      asked.insert(askedHour());
      // The first `mistakes` answers are wrong and the rest right: with 3, questions 0 to 2 fail
      // and 3 to 10 score 8. The twelfth is left open for the test.
      if (i < 11) answer(i >= mistakes);
    }
    return asked;
  }

  /// Answers while chance is in favour of a voice, and returns what is heard.
  std::vector<std::string> answerAloud(bool rightly) {
    const Node& button = prepare(rightly);
    // Preparing can take time and make sounds, so the list is emptied after it. The script is set
    // last, so that nothing before the tap uses it up.
    heard();
    // A low number brings the voice after a right answer, a high one after a wrong answer.
    random.script = {rightly ? 0.1 : 0.9};
    tap(button);
    return heard();
  }
};

INSTANTIATE_TEST_SUITE_P(, ClockGames, testing::Values(kWhatIsTheTime, kSetTheClock, kRightOnTime),
                         [](const auto& game) { return game.param.menuId; });

TEST_P(ClockGames, AskEveryHourOnceAndKeepTheBest) {
  record["highscore"] = 9;
  openAgain();
  EXPECT_FALSE(sees("cHand"));
  // Twelve questions with twelve different hours mean that none came twice.
  EXPECT_EQ(playToLastQuestion(0).size(), 12U);
  prepare(true);
  snap("play");
  const auto sounds = answerAloud(true);
  // Two sounds come in any case, and the third is the voice where the game allows one here.
  EXPECT_EQ(sounds.size(), GetParam().lastRightVoice ? 3U : 2U);
  EXPECT_THAT(sounds.back(), AnyOf("cGreatJob", "cVeryGood"));
  EXPECT_EQ(awaitEndPanel().currentFrame(), 2);
  snap("end");
  EXPECT_EQ(textOf("score"), "12");
  EXPECT_EQ(textOf("highScore"), "9");
  EXPECT_EQ(record["highscore"], 12);

  tap("exit");
  EXPECT_TRUE(reads("Score : 0"));
}

TEST_P(ClockGames, AWrongTwelfthAnswerStillWinsWhileABeeIsLeft) {
  openAgain();
  playToLastQuestion(3);
  // The fourth mistake is still one short of losing. The score is 11 - 3 = 8.
  EXPECT_EQ(answerAloud(false).size(), GetParam().lastWrongVoice ? 3U : 2U);
  EXPECT_EQ(awaitEndPanel().currentFrame(), 2);
  EXPECT_EQ(textOf("score"), "8");
  tap("backGame");
  EXPECT_FALSE(inGame());
}

TEST_P(ClockGames, TheFifthMistakeLosesAlsoOnTheTwelfthQuestion) {
  openAgain();
  playToLastQuestion(4);
  // Losing brings one sound less than the same wrong answer brings when the game is won.
  EXPECT_EQ(answerAloud(false).size(), GetParam().lastWrongVoice ? 2U : 1U);
  EXPECT_EQ(awaitEndPanel().currentFrame(), 1);
}

TEST_P(ClockGames, TakeOneAnswerAQuestionAndEndAtTheFifthMistake) {
  openAgain();
  // Tapped before the first question has arrived, so it must not count. Five mistakes are still
  // needed below.
  answer(false);
  EXPECT_FALSE(marked());
  for (int i = 0; i < 5; ++i) {
    ASSERT_FALSE(sees("endMsg"));
    awaitQuestion();
    // The two voices take turns: `cTry` for the first, third and fifth mistake, `cWrongAnswer` for
    // the others.
    EXPECT_THAT(answerAloud(false), ElementsAre("cWrongMusic", i % 2 ? "cWrongAnswer" : "cTry"));
    if (i == 1) snap("wrong");
    // A second answer to the same question makes no sound and costs nothing.
    EXPECT_THAT(answerAloud(false), IsEmpty());
  }
  EXPECT_EQ(awaitEndPanel().currentFrame(), 1);
  snap("lost");
  tap("actExit");
  EXPECT_FALSE(inGame());
}

class WhatIsTheTime : public ClockPlayer {
 protected:
  WhatIsTheTime() : ClockPlayer(kWhatIsTheTime) {}
};

TEST_F(WhatIsTheTime, OffersFourDifferentHoursAndSpeaksOnlyAtTheStart) {
  openAgain();
  for (int i = 0; i < 12; ++i) {
    awaitQuestion();
    // `heard` empties its list on each round, so this counts the voice for one question at a time.
    EXPECT_EQ(std::ranges::count(heard(), "cAudio"), i == 0 ? 1 : 0);
    EXPECT_EQ(pointedAt("minuteHand"), 12);
    std::set<std::string> offered;
    for (Node* tile : all("cNumbers")) offered.insert(textOf(*tile));
    EXPECT_EQ(offered.size(), 4U);
    answer(true);
  }
}

TEST_F(WhatIsTheTime, TheFirstPlayPointsAtTheRightTileUntilAnyAnswer) {
  for (const bool rightly : {true, false}) {
    // An empty record makes each round a first play.
    record.clear();
    open(menuId);
    awaitQuestion();
    snap("intro");
    const Node& tile = prepare(true);
    EXPECT_EQ(the("cHand").position(), tile.position());
    // The pointing hand lies at the tile's place, yet the tile can still be touched at its centre.
    EXPECT_EQ(reach(tile), tile.stageBounds().centre());
    answer(rightly);
    EXPECT_FALSE(sees("cHand"));
    EXPECT_EQ(textAfter("Score : "), rightly ? "1" : "0");
    tap("backGame");
  }
}

class SetTheClock : public ClockPlayer {
 protected:
  SetTheClock() : ClockPlayer(kSetTheClock) {}
};

TEST(Dial, AHandBetweenTwoHoursBelongsToTheClockwiseOne) {
  // An hour spans 30 degrees, so the borders lie at odd multiples of 15: 15 already belongs to 1,
  // and -15 still to 12. Halfway round, 180 and -180 mean the same 6.
  const std::map<double, int> hours = {{14.9, 12}, {15, 1},   {-15, 12}, {-15.1, 11},
                                       {165, 6},   {-165, 7}, {-180, 6}};
  for (const auto& [rotation, hour] : hours)
    EXPECT_EQ(dial::nearestHour(rotation), hour) << rotation;
}

TEST_F(SetTheClock, TheHandFollowsTheFingerAndSnapsWhereverItIsLetGo) {
  deal(3);
  openAgain();
  const Point pivot = the("hourHand").toStage({});
  // Grabbed beside the line of the hand, which then turns to the finger's direction and does not
  // keep that offset.
  press(pivot + Point{21, -50});
  moveTo(pivot + Point{200, 40});
  // From the pivot the finger is 200 to the right and 40 down: 90 degrees plus 11.3. Letting go
  // then snaps to 90, the 3.
  EXPECT_NEAR(the("hourHand").rotation, 101.3, 0.1);
  release();
  // A finger that moves on after the release must not take the hand along.
  hover(numeral(8));
  EXPECT_EQ(pointedAt("hourHand"), 3);

  EXPECT_THAT(heard(), IsEmpty());
  run(5s);
  EXPECT_THAT(heard(), ElementsAre("cSet", "c3"));
  tap("test");
  EXPECT_TRUE(reads("Score : 1"));
  EXPECT_FALSE(sees("backGame"));
  run(3s);
  EXPECT_LT(the("cGameCont").x, 0);
  // The next panel is still on its way in, and its hand is already back at 12.
  EXPECT_EQ(pointedAt("hourHand"), 12);
}

TEST_F(SetTheClock, TheFirstPlayShowsOneHourThatCountsForNothing) {
  deal(8);
  open(menuId);
  EXPECT_FALSE(sees("backGame"));
  run(2500ms);
  EXPECT_TRUE(sees("backGame"));
  // At this moment the demonstration has the hand at 4 and not yet at the 8 that was dealt.
  EXPECT_EQ(pointedAt("hourHand"), 4);
  EXPECT_TRUE(the("indic").stageBounds().contains(the("cHand").toStage({})));
  snap("intro");
  run(4s);
  // The child's drag and tap change nothing: the hand ends on the demonstrated 8 and no mark
  // comes.
  answer(false);
  EXPECT_EQ(pointedAt("hourHand"), 8);
  EXPECT_FALSE(marked() || sees("backGame"));
  snap("hint");
  heard();
  run(1600ms);
  EXPECT_TRUE(sees("cRight"));
  EXPECT_FALSE(sees("cHand"));
  EXPECT_THAT(heard(), ElementsAre("cRightMusic"));

  for (int i = 0; i < 11; ++i) {
    awaitQuestion();
    answer(true);
  }
  EXPECT_EQ(awaitEndPanel().currentFrame(), 2);
  // Of the twelve hours one was demonstrated, which leaves 11 to score.
  EXPECT_EQ(textOf("score"), "11");
}

class RightOnTime : public ClockPlayer {
 protected:
  RightOnTime() : ClockPlayer(kRightOnTime) {}
};

TEST_F(RightOnTime, AMinuteEarlyIsWrongAndTheClockStandsStill) {
  deal(1);
  random.script.push_back(0.99);
  openAgain();
  EXPECT_THAT(heard(), ElementsAre("cStop"));
  awaitQuestion();
  EXPECT_THAT(heard(), ElementsAre("c1"));
  run(10500ms);
  snap("early");
  tap("test");
  EXPECT_TRUE(sees("cWrong"));
  EXPECT_EQ(log.back(), "0 : 59");
  run(1500ms);
  // At 0 : 59 the minute hand is one step of 6 degrees short of the 12, and the hour hand has
  // turned 59 times half a degree, 29.5. Both still stand there after 1.5 seconds.
  EXPECT_EQ(the("minuteHand").rotation, -6);
  EXPECT_EQ(the("hourHand").rotation, 29.5);
}

TEST_F(RightOnTime, AMissedHourIsWrongAndEndsTheDemonstration) {
  deal(12);
  random.script.push_back(0);
  open(menuId);
  awaitQuestion();
  snap("intro");
  // The time in the background does not run on the clock, which would otherwise have missed the
  // hour long before.
  leaveFor(30s);
  run(15500ms);
  EXPECT_TRUE(sees("cHand"));
  run(1s);
  // Nobody has tapped: the first minute past the hour counts as the mistake.
  EXPECT_EQ(log.back(), "12 : 01");
  EXPECT_TRUE(sees("cWrong"));
  EXPECT_FALSE(sees("cHand"));
}

TEST_F(RightOnTime, APanelThatArrivesInTheBackgroundWaitsForTheChild) {
  openAgain();
  const double start = the("minuteHand").rotation;
  // The first question arrives while the app is away, and its clock must not start without the
  // child.
  leaveFor(30s);
  EXPECT_EQ(the("minuteHand").rotation, start);
  answer(true);
  EXPECT_TRUE(reads("Score : 1"));
}

}  // namespace
}  // namespace pebblewick

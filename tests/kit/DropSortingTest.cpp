/*
 * Plays the two drop sorting games, numbers into even and odd and names into days and months,
 * through taps and drags on a running app. DropPlayer finds a falling drop, works out its hive
 * from the label and drags it there, or to the other hive on purpose. The twin tests run for both
 * games, the rest for one. Scripted draws must be in place before play begins, and heard() reports
 * what has sounded since it was last called.
 */
#include <gmock/gmock.h>

#include "kit/dropsorting/cNumber.h"
#include "tests/support/TestApp.h"

namespace pebblewick {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;

class DropPlayer : public testing::Test, public TestApp {
 protected:
  void start(const std::string& menuId) {
    // A test that has already opened the game, to script draws or watch the intro, must not open
    // it twice.
    if (!inGame()) open(menuId);
    tap("playGame");
  }

  static std::string hiveNameFor(const std::string& label) {
    // May does not end in "day", so it counts as a month, while 17 is judged by its last digit and
    // is ODD.
    if (std::isdigit(label.back()) == 0) return label.ends_with("day") ? "Days" : "Months";
    return std::string("02468").find(label.back()) != std::string::npos ? "EVEN" : "ODD";
  }

  Node& hiveFor(Node& drop, bool right = true) const {
    const std::vector<Node*> hives = all("cBeehive");
    // With EVEN first and a drop 7 the names differ: asking for the right hive then gives index 1,
    // asking for the wrong one index 0.
    return *hives.at((textOf(*hives[0]) == hiveNameFor(textOf(drop))) == right ? 0 : 1);
  }

  /// Waits for a drop to fall clear of the clock.
  Node& nextDrop() {
    Node* found = nullptr;
    runUntil([&] {
      for (Node* drop : all("cNumber")) {
        // A drop whose scale has changed is left out. Of several that fit, the last in the list is
        // taken.
        if (drop->y > 110 && drop->y < 250 && drop->scaleX == 1) found = drop;
      }
      return found != nullptr;
    });
    return *found;
  }

  void sort(int count, bool rightly = true) {
    for (int i = 0; i < count; ++i) {
      Node& drop = nextDrop();
      drag(drop, hiveFor(drop, rightly));
      // Two frames let the hive take this drop before the search for the next one begins.
      runFrames(2);
    }
  }

  double fallPerTick() {
    const Node& drop = nextDrop();
    const double from = drop.y;
    runFrames(15);
    // Fifteen frames count as 50 ticks of 10 ms, so a fall of 25 gives 0.5.
    return (drop.y - from) / 50;
  }

  double ticksBetweenPairs() {
    const auto pairAbove = [this] {
      return std::ranges::any_of(all("cNumber"), [](const Node* drop) { return drop->y < -10; });
    };
    const auto nextPair = [&] {
      // A pair may be above the stage already. Waiting until it has come down makes the next
      // sighting the start of a new pair, not the middle of an old one.
      runUntil(std::not_fn(pairAbove));
      runUntil(pairAbove);
      return now();
    };
    const Duration first = nextPair();
    return static_cast<double>((nextPair() - first) / 10ms);
  }

  static bool labelFits(const Node& drop) {
    return drop.find("drop")->stageBounds().contains(drop.find("value")->stageBounds());
  }

  bool arrowComes() {
    run(2100ms);
    return sees("cArrow");
  }
};

class DropSortingTwin : public DropPlayer, public testing::WithParamInterface<std::string> {
 protected:
  const std::string& id = GetParam();
  // Must stay below id, which its initializer reads.
  Store::Fields& record = store.records[id == "Time1" ? "DaysWeeksMonths" : "OddEven"];
};

INSTANTIATE_TEST_SUITE_P(Twins, DropSortingTwin, testing::Values("Numbers3", "Time1"),
                         [](const auto& twin) { return twin.param; });

TEST_P(DropSortingTwin, ADropThatGlidesIntoItsHiveCannotBeTaken) {
  start(id);
  Node& drop = nextDrop();
  drag(drop, hiveFor(drop));
  runFrames(2);
  press(reach(drop));
  EXPECT_EQ(stage.dragged(), nullptr);
}

TEST_P(DropSortingTwin, SeventyFiveRightDropsWinThroughThreeLevels) {
  record["highscore"] = 40;
  open(id);
  run(1200ms);
  snapshot(id + "-intro");
  start(id);
  EXPECT_THAT(heard(), ElementsAre("cDrag", "cSong"));
  EXPECT_THAT(sounding(), ElementsAre("cSong"));
  EXPECT_EQ(fieldsIn(the("cTimer")).front()->format().color, id == "Time1" ? 0x000071 : kBlack);

  // A level lasts 25 right drops. Its speed and the gap between pairs are measured before the
  // first of them is sorted.
  for (const auto& [level, speed, delay] :
       {std::tuple{"Beginner", 0.5, 300}, {"Intermediate", 0.7, 260}, {"Expert", 0.9, 220}}) {
    EXPECT_EQ(textOf("cLevelText"), level + std::string(" Level !!!"));
    EXPECT_NEAR(fallPerTick(), speed, 0.03);
    snapshot(id + "-" + (delay == 300 ? "play" : level));
    EXPECT_NEAR(ticksBetweenPairs(), delay, 4);
    EXPECT_FALSE(sees("cHighScore"));
    sort(25);
  }
  EXPECT_THAT(heard(), ElementsAre(AnyOf("cGreatJob", "cVeryGood")));
  // Frame 1 is the end by winning, 2 the end by wrong drops and 3 the end by the clock.
  EXPECT_EQ(awaitEndPanel().currentFrame(), 1);
  snapshot(id + "-end");
  EXPECT_EQ(textOf("cScoreText") + "/" + textOf("cHighScore"), "75/75");
  EXPECT_EQ(record["highscore"], 75);
  EXPECT_FALSE(sees("backGame") || sees("cNumber") || sees("cBeehive"));
  EXPECT_FALSE(the("cMusic").overlaps(the("cHighScore")));

  tap("exit");
  runFrames();
  EXPECT_THAT(sounding(), testing::Not(Contains("cSong")));
  EXPECT_TRUE(sees("playGame"));
}

TEST_P(DropSortingTwin, ThreeWrongDropsEndTheGame) {
  record["highscore"] = 40;
  start(id);
  sort(1);
  // Empties the list of sounds, so that the check below sees those of the wrong drop alone.
  heard();
  sort(1, false);
  runFrames(5);
  snapshot(id + "-wrong");
  EXPECT_TRUE(sees("cDropBreaking"));
  EXPECT_EQ(all("cBee").size(), 2U);
  EXPECT_THAT(heard(), ElementsAre("cWrongAnswer"));
  sort(2, false);
  EXPECT_EQ(awaitEndPanel(3s).currentFrame(), 2);
  snapshot(id + "-lost");
  EXPECT_EQ(textOf("cScoreText") + "/" + textOf("cHighScore"), "1/40");
  tap("actExit");
  EXPECT_FALSE(inGame());
}

TEST_P(DropSortingTwin, TheFirstPlayPointsFromTheOldestDropToItsHive) {
  start(id);
  // Only the first drops are out this early, and the one farthest left is the oldest.
  Node& oldest = *std::ranges::min(all("cNumber"), {}, &Node::x);
  // Stops the test if there is no arrow, for the lines below read it.
  ASSERT_TRUE(arrowComes());
  run(2500ms);
  snapshot(id + "-hint");
  const Node& arrow = the("cArrow");
  EXPECT_EQ(arrow.x, oldest.x);
  EXPECT_NEAR(arrow.rotation, (hiveFor(oldest).toStage({}) - arrow.toStage({})).direction(), 1);
  run(5500ms);
  EXPECT_FALSE(sees("cArrow"));
  EXPECT_EQ(record["tutorial"], 1);
}

TEST_P(DropSortingTwin, NoDropThatFallsUntouchedFromAnyStartMeetsAHive) {
  record["highscore"] = 40;
  // Every whole pixel of both ranges of starts, and the last start of each.
  std::vector<double> lefts(212);
  std::vector<double> rights(162);
  for (std::vector<double>* starts : {&lefts, &rights}) {
    const double count = static_cast<double>(starts->size()) - 1;
    for (std::size_t i = 0; i < starts->size(); ++i) starts->at(i) = i / count;
    // i / count reaches exactly 1 at the end, so the last start is put just below it.
    starts->back() = 0.999999;
  }
  // Days and months take turns, and each list hands out all its names.
  const auto labelDraw = [this](int drop) -> std::vector<double> {
    // The half aims at the middle of a slot: drop 5 gives 5.5 / 121, which rounding cannot push
    // into a neighbour.
    if (id == "Numbers3") return {(drop % 121 + 0.5) / 121};
    return {drop % 2 == 0 ? 0.9 : 0.1, 0};
  };
  // The last of these has fallen out of the field before the clock runs out.
  constexpr std::size_t kPairsPerGame = 53;
  std::set<std::string> labels;
  int drops = 0;
  // Four games of 53 pairs cover the 212 left starts. The 162 right starts run out earlier, and
  // their last one is repeated. The 424 drops also go three times through the 121 numbers.
  for (std::size_t first = 0; first < lefts.size(); first += kPairsPerGame) {
    if (first == 0) open(id);
    for (std::size_t pair = first; pair < first + kPairsPerGame; ++pair) {
      for (const double start : {lefts.at(std::min(pair, lefts.size() - 1)),
                                 rights.at(std::min(pair, rights.size() - 1))}) {
        // The game draws a drop's label before its start, so the script has to keep that order.
        std::ranges::copy(labelDraw(drops++), std::back_inserter(random.script));
        random.script.insert(random.script.end(), {start, 0.5});
      }
    }
    tap("playGame");
    // Pairs come 3 s apart at the first level, so each step looks in once a pair, and 53 steps
    // take 159 s.
    for (std::size_t pair = 0; pair < kPairsPerGame; ++pair, run(3s)) {
      for (Node* drop : all("cNumber")) {
        labels.insert(textOf(*drop));
        EXPECT_TRUE(labelFits(*drop)) << textOf(*drop);
      }
    }
    EXPECT_EQ(awaitEndPanel().currentFrame(), 3);
    // No point won and no bee lost: no drop met a hive, right or wrong.
    EXPECT_EQ(textOf("cScoreText"), "0");
    EXPECT_EQ(all("cBee").size(), 3U);
    tap("exit");
  }
  // Seven days and twelve months make 19.
  EXPECT_EQ(labels.size(), id == "Numbers3" ? 121U : 19U);
}

using EvenOrOdd = DropPlayer;

TEST_F(EvenOrOdd, DoingNothingEndsWithTheClockAndTheArrowComesOnlyOnce) {
  start("Numbers3");
  run(161s);
  EXPECT_FALSE(sees("endMsg"));
  EXPECT_EQ(awaitEndPanel(4s).currentFrame(), 3);
  tap("exit");
  start("Numbers3");
  // The first play earned no best score, yet the arrow stays away in the second.
  EXPECT_FALSE(arrowComes());
}

TEST_F(EvenOrOdd, AHeldDropHangsAndFallsAgainWhereverTheFingerLifts) {
  start("Numbers3");
  Node& drop = nextDrop();
  press(reach(drop));
  moveTo({0, 150});
  const Point held = drop.position();
  run(1s);
  EXPECT_EQ(drop.position(), held);
  // The finger is at the left edge, but the drop stays whole on the stage. The margin is for
  // rounding.
  EXPECT_GE(drop.stageBounds().x, -0.01);
  moveTo({320, 0});
  release();
  const double lifted = drop.y;
  run(1s);
  EXPECT_GT(drop.y, lifted);
}

TEST_F(EvenOrOdd, DropsMovedInAPauseAreJudgedTogetherAfterIt) {
  start("Numbers3");
  run(4500ms);
  tap("cTimer");
  snapshot("Numbers3-paused");
  heard();
  for (Node* drop : all("cNumber")) {
    // At 0.5 a tick the first pair has come down about 225 in 4.5 s and the second, 3 s behind it,
    // about 75, so just the first is moved.
    if (drop->y > 110) drag(*drop, hiveFor(*drop, false));
  }
  leaveFor(3s);
  run(1s);
  EXPECT_EQ(all("cBee").size(), 3U);
  tap("cTimer");
  runFrames(2);
  EXPECT_EQ(all("cBee").size(), 1U);
  // The song comes back when play resumes, and two wrong drops judged together sound once.
  EXPECT_THAT(heard(), ElementsAre("cSong", "cWrongAnswer"));
  tap("backGame");
  EXPECT_FALSE(inGame());
}

TEST_F(EvenOrOdd, ALongLabelSwellsADropUntilItGetsAShortOne) {
  Scene scene(runtime, "Numbers3");
  cNumber drop(scene);
  const DropRules rules{
      .hiveNames = {}, .drawLabel = {}, .categoryOf = {}, .longLabel = 35, .swelling = 32};
  const Rect natural = drop.bounds();
  drop.show("12345", rules);
  EXPECT_GT(drop.width(), 1.3 * natural.height);
  // The same drop is shown again, so the swelling of the long label has to be undone.
  drop.show("7", rules);
  EXPECT_EQ(drop.bounds(), natural);
}

using DaysOrMonths = DropPlayer;

TEST_F(DaysOrMonths, EveryNameFitsItsDropAndComesOnceBeforeAnyComesAgain) {
  open("Time1");
  // Each pair is a day and a month, and falls clear of the hives.
  for (int pair = 0; pair < 12; ++pair) {
    // Four draws a drop: the first picks day or month, the second the name, the third the start.
    random.script.insert(random.script.end(), {0.9, 0.3, 0.5, 0, 0.1, 0.3, 0.5, 0});
  }
  start("Time1");
  std::set<std::string> names;
  for (int pair = 1; pair <= 12; ++pair, run(3s)) {
    for (Node* drop : all("cNumber")) {
      names.insert(textOf(*drop));
      EXPECT_EQ(drop->find("drop")->scaleX, 1) << textOf(*drop);
      EXPECT_TRUE(labelFits(*drop)) << textOf(*drop);
    }
    // The days run out after seven pairs while the months go on: pair 9 gives 7 + 9 = 16.
    EXPECT_EQ(std::ssize(names), std::min(pair, 7) + pair);
  }
}

TEST_F(DaysOrMonths, TheUpperDropOfAPairIsInFront) {
  open("Time1");
  // 0.9 picks a day, and 0.5 of seven names is 3.5, which falls on Wednesday when Sunday is 0.
  random.script = {0.9, 0.5, 0.9, 0.5, 0.1, 0.7, 0.1, 0};
  start("Time1");
  EXPECT_EQ(textOf("cNumber"), "Wednesday");
}

TEST_F(DaysOrMonths, TheArrowComesUntilThereIsABestAndTimeRunsOut) {
  // The tutorial mark is set already, so here the arrow depends on the missing best score, and the
  // one point won below takes it away.
  store.records["DaysWeeksMonths"]["tutorial"] = 1;
  open("Time1");
  random.script = {0.9, 0.5, 0.3, 0, 0.1, 0.7, 0.3, 0};
  start("Time1");
  EXPECT_TRUE(arrowComes());
  run(1s);
  snapshot("Time1-longest");
  sort(1);
  EXPECT_EQ(awaitEndPanel(165s).currentFrame(), 3);
  tap("exit");
  start("Time1");
  EXPECT_FALSE(arrowComes());
}

}  // namespace
}  // namespace pebblewick

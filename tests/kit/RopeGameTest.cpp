// Number Rope Cut and Calendar Rope Cut.
#include <gmock/gmock.h>

#include "tests/support/TestApp.h"

namespace pebblewick {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

// Plays a rope game by reading what the screen asks for, sorting the ropes by it and cutting the
// first, or a later one to be wrong. A question has four ropes, and there are five fish: a right
// cut scores a point, a wrong one costs a fish.
class RopePlayer : public testing::Test, public TestApp {
 protected:
  // Both games keep their best score here. A test sets it through this reference before it opens a
  // game.
  int& best = store.records["fishfeed"]["highScore"];

  int score() const { return std::stoi(textAfter("Score : ")); }
  std::size_t fishLeft() const { return all("cCircleFish1").size(); }
  static Point stringOf(const Node* rope) { return {rope->x, 30}; }

  /// Makes the next question the one with these draws, each out of `range`.
  void deal(double order, std::initializer_list<double> draws, double range) {
    // Has to be set before the game opens, for the first question is drawn then.
    random.script = {0.1, 0.3, 0.6, 0.9, order};
    // Draw 23 of 120 becomes 23.5 / 120, the middle of its slot, so that multiplying by the range
    // and dropping the fraction gives 23 again.
    for (const double draw : draws) random.script.push_back((draw + 0.5) / range);
  }

  /// The ropes that still carry food, in the order that the screen asks for.
  std::vector<Node*> toCut() const {
    static const std::string kCalendar =
        "Sunday Monday Tuesday Wednesday Thursday Friday Saturday January February March April "
        "May June July August September October November December";
    const std::string asked = textAfter("Cut the ");
    std::vector<Node*> ropes = all("cRope");
    std::erase_if(ropes, [](Node* rope) { return textOf(*rope).empty(); });
    std::ranges::sort(ropes, {}, [&](Node* rope) {
      // The place of a name in the list serves as its rank.
      if (!asked.starts_with("numbers")) return static_cast<int>(kCalendar.find(textOf(*rope)));
      // Descending numbers are negated: 119 sorts as -119 and so comes before 100. The front rope
      // is then the next right cut, and the back one is wrong while two or more are left.
      return std::stoi(textOf(*rope)) * (asked.ends_with("Ascending order") ? 1 : -1);
    });
    return ropes;
  }

  void awaitRopes() {
    runUntil([this] { return !toCut().empty(); }, 15s);
  }

  void cutRight() {
    awaitRopes();
    const Point string = stringOf(toCut().front());
    drag(string - Point{35, 0}, string + Point{35, 0});
  }

  /// Needs three whole ropes, for one of the wrong two may be the one that was cut last.
  void cutWrong() {
    const std::vector<Node*> ropes = toCut();
    // The front rope is the right one, so the choice is between the next two.
    tap(stringOf(ropes.at(ropes.at(1)->find("wrong")->visible ? 2 : 1)));
    // Without a tick between them, two wrong cuts would take just one fish.
    runFrames();
  }
};

// What sets the two games apart. A score of praiseAbove itself still ends without praise.
struct Twin {
  std::string menuId;
  int seconds;
  int praiseAbove;
};

class RopeGames : public RopePlayer, public testing::WithParamInterface<Twin> {
 protected:
  const std::string& menuId = GetParam().menuId;
};

INSTANTIATE_TEST_SUITE_P(Twins, RopeGames,
                         testing::Values(Twin{"Pattern1", 120, 30}, Twin{"Time2", 180, 28}),
                         [](const auto& twin) { return twin.param.menuId; });

TEST_P(RopeGames, TimeRunsOutOnAGoodScoreThatBeatsTheBest) {
  best = 12;
  open(menuId);
  const Duration start = now();
  snapshot(menuId + "-intro");
  EXPECT_EQ(reads("Highscore : 12"), menuId == "Pattern1");
  const int target = GetParam().praiseAbove + 1;
  for (int cuts = 1; cuts <= target; ++cuts) {
    cutRight();
    ASSERT_EQ(score(), cuts);
    // Four right cuts finish a question, so the sixth leaves the second one half done for the
    // picture.
    if (cuts != 6) continue;
    run(1200ms);
    snapshot(menuId + "-play");
  }
  runUntil([this] { return sees("endMsg"); }, 180s);
  // A second of the clock is 30 ticks of 30 ms, or 0.9 s, so 120 of them take 108 s.
  EXPECT_NEAR((now() - start) / 30ms, GetParam().seconds * 30, 2);
  EXPECT_THAT(heard().back(), AnyOf("cGreatJob", "cVeryGood"));
  EXPECT_EQ(awaitEndPanel().currentFrame(), 2);
  snapshot(menuId + "-end");
  EXPECT_FALSE(the("endMsg").overlaps(the("cTimer")));
  EXPECT_EQ(textOf("score"), std::to_string(target));
  // The panel shows the best that was to be beaten, while the store already holds the new one.
  EXPECT_EQ(textOf("highScore"), "12");
  EXPECT_EQ(best, target);

  tap("exit");
  EXPECT_EQ(score(), 0);
}

TEST_P(RopeGames, TheFifthWrongCutEndsTheGameJustShortOfPraise) {
  best = 40;
  open(menuId);
  for (int i = 0; i < 4; ++i) cutWrong();
  while (score() < GetParam().praiseAbove) cutRight();
  awaitRopes();
  heard();
  // cutWrong needs three ropes, but a score of 30 is seven questions and two cuts, which leaves
  // two. The last of those is still a wrong one.
  tap(stringOf(toCut().back()));
  EXPECT_THAT(heard(), testing::Each(AnyOf("cWrongMusic", "cTry", "cWrongAnswer")));
  EXPECT_EQ(awaitEndPanel().currentFrame(), 1);
  snapshot(menuId + "-lost");
  EXPECT_EQ(best, 40);
  tap("backGame");
  EXPECT_FALSE(inGame());
}

TEST_P(RopeGames, AWrongRopeCostsOneFishHoweverLongTheFingerStaysOnIt) {
  open(menuId);
  run(2s);
  const Point string = stringOf(toCut().back());
  // The stroke runs along the string, not across it, and then the finger comes down on it again.
  drag(string - Point{0, 20}, string + Point{0, 30});
  tap(string);
  EXPECT_EQ(all("cWrong").size(), 1);

  const Node& fish = *all("cCircleFish1").front();
  runUntil([&] { return fish.y < 215; }, 5s);
  EXPECT_TRUE(the("hook").overlaps(fish));
  snapshot(menuId + "-wrong");
  run(5s);
  EXPECT_EQ(fishLeft(), 4);
  EXPECT_FALSE(sees("cHook"));
  cutRight();
  EXPECT_FALSE(sees("cWrong"));
}

TEST_P(RopeGames, EveryQuestionEndsAfterAnyMixOfCuts) {
  // A fixed seed makes the cuts the same in each run, and a generator of its own leaves the game's
  // draws alone.
  Random child(7);
  for (int game = 0; game < 8; ++game) {
    open(menuId);
    for (int wrongCuts = 0; score() < 20;) {
      awaitRopes();
      // A fifth wrong cut would end the game.
      if (wrongCuts < 4 && toCut().size() > 2 && child.below(3) == 0) {
        cutWrong();
        ++wrongCuts;
      } else {
        cutRight();
      }
      // About half of the waits are zero and the others last up to 59 frames, so cuts come both at
      // once and after a while.
      runFrames(child.below(2) * child.below(60));
    }
    awaitRopes();
    tap("backGame");
  }
}

TEST_P(RopeGames, ABriskStrokeCutsButAFingerLiftedOverARopeDoesNot) {
  open(menuId);
  const Point string = stringOf(toCut().front());
  tap(string - Point{60, -50});
  // The finger was lifted on the left and comes down on the right. The jump between must not count
  // as a stroke.
  press(string + Point{60, 50});
  moveTo(string + Point{60, 0});
  EXPECT_EQ(score(), 0);
  // A single move of 120 crosses the string without stopping on it.
  moveTo(string - Point{60, 0});
  EXPECT_EQ(score(), 1);
  EXPECT_FALSE(sees("cWrong"));
}

TEST_P(RopeGames, NoCornerOfTheClockOrTheSpeakerCutsARope) {
  open(menuId);
  for (const char* button : {"cTimer", "audioBtn"}) {
    const Rect box = the(button).stageBounds();
    for (const double x : {box.x, box.right()}) {
      for (const double y : {box.y, box.bottom()}) hover({x, y});
    }
  }
  EXPECT_EQ(toCut().size(), 4);
  EXPECT_FALSE(sees("cWrong"));
  // Hovering over a string does cut it, so the corners above were a real trial.
  hover(stringOf(toCut().front()));
  EXPECT_EQ(score(), 1);
  EXPECT_EQ(stage.currentCursor(), Cursor::Arrow);
}

TEST_P(RopeGames, APauseHoldsRopesAndFishAlsoAcrossTheBackground) {
  open(menuId);
  tap("cTimer");
  const Node& fish = *all("cCircleFish1").front();
  const Point place = fish.position();
  leaveFor(5s);
  cutRight();
  run(2s);
  snapshot(menuId + "-paused");
  EXPECT_EQ(textOf("time"), "Paused");
  EXPECT_EQ(fish.position(), place);
  EXPECT_EQ(score(), 0);
  tap("cTimer");
  cutRight();
  EXPECT_EQ(score(), 1);
}

TEST_F(RopePlayer, NumbersAreDistinctAndOrderedByValue) {
  // The second 23 is passed over, and the fifth draw, 100, takes its place. Sorted as text, 23
  // would come before 119.
  deal(0.5, {23, 119, 23, 0, 100}, 120);
  open("Pattern1");
  snapshot("Pattern1-widest");
  EXPECT_TRUE(reads("Cut the numbers in the Descending order"));
  EXPECT_THAT(heard(), ElementsAre("cDesc"));
  EXPECT_THAT(log, Contains("119,100,23,0"));
  // There is no best score yet, so its line is not shown.
  EXPECT_THROW(textAfter("Highscore"), std::runtime_error);
}

TEST_F(RopePlayer, TheWeekStartsOnSundayAndTheLongestNamesFitTheirFood) {
  // A drawn name leaves the list, so the second 0 gives Monday. The 6 still gives Saturday, for
  // 6.5 / 7 of the six names left is 5.57.
  deal(0.1, {3, 6, 0, 0}, 7);
  open("Time2");
  snapshot("Time2-widest");
  EXPECT_THAT(heard(), ElementsAre("cDesc"));
  EXPECT_THAT(log, IsSupersetOf({"Wednesday", "Saturday", "Sunday", "Monday", "0,1,3,6"}));
  TextField& label = *fieldsIn(the("cRope")).front();
  for (const char* name : {"Wednesday", "September"}) {
    label.setText(name);
    EXPECT_LT(label.width(), the("food").width() - 8);
  }
}

TEST_F(RopePlayer, TheTwinsShareOneBestScore) {
  open("Time2");
  cutRight();
  // The right cut leaves three ropes, just enough for cutWrong, and wrong cuts take none away.
  for (int i = 0; i < 5; ++i) cutWrong();
  awaitEndPanel();
  EXPECT_EQ(textOf("highScore"), "1");
  tap("actExit");
  open("Pattern1");
  EXPECT_TRUE(reads("Highscore : 1"));
}

TEST_F(RopePlayer, AHookedFishTakesItsFoodWithItAndTheNextWaitsForMore) {
  open("Pattern1");
  cutRight();
  const Node& food = *all("cFood").back();
  cutWrong();
  runFrames();
  EXPECT_FALSE(food.showing());
  for (int i = 0; i < 3; ++i) cutRight();
  // The question still ends and a new one comes, though a piece of food went with the fish.
  awaitRopes();
  EXPECT_EQ(toCut().size(), 4);
}

TEST_F(RopePlayer, TwoWrongCutsBetweenTicksTakeOneFish) {
  open("Pattern1");
  tap(stringOf(toCut().at(1)));
  tap(stringOf(toCut().at(2)));
  run(6s);
  EXPECT_EQ(fishLeft(), 4);
}

}  // namespace
}  // namespace pebblewick

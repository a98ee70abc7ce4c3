/*
 * Compares the room's 26 items with a separate list of where each one is, then plays the headings
 * through. Sums of `Items` build the answers to each heading, and `answer` looks up the heading on
 * show to tap items that belong to it or do not. `start` scripts which heading comes first. After
 * a solved heading the room turns and takes no taps, so `awaitTurn` has to come before the next
 * answers.
 */
#include <gmock/gmock.h>

#include "games/shapes/Shapes3/Headings.h"
#include "tests/support/TestApp.h"

namespace pebblewick {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

using Items = std::set<std::string>;

Items operator+(Items some, const Items& more) {
  some.insert(more.begin(), more.end());
  return some;
}

// The room as a child sees it, by the pictures of its items.
const Items kInGarden = {"sun", "tree", "bird", "sheep", "kite", "house"};
const Items kOnBackFurniture = {"robot", "boat", "lamp", "plant", "socks"};
// Constants like these are initialised from the top of the file down, so the parts of a sum must
// stand above it.
const Items kAtBackWall = kOnBackFurniture + Items{"mouse"};
const Items kOnBedOrTable = {"pillow", "teddy", "book", "apple", "cake", "mug"};
const Items kUnderBedOrTable = {"slippers", "cat", "car", "ball", "dog", "drum"};
const Items kInFront = kOnBedOrTable + kUnderBedOrTable + Items{"duck", "rabbit"};
const Items kEverything = kInGarden + kAtBackWall + kInFront;

// Each item is either inside or outside (20 and 6), and either closer or farther (14 and 12).
// Eight are neither on nor under an object: the six in the garden, the duck and the rabbit. The
// shortest list has six items, so five answers can be found for every heading.
const std::map<std::string, Items> kTrueAnswers = {
    {"inside", kAtBackWall + kInFront},
    {"outside", kInGarden},
    {"on an object", kOnBedOrTable + kOnBackFurniture},
    {"under an object", kUnderBedOrTable + Items{"mouse"}},
    {"closer to you", kInFront},
    {"farther from you", kInGarden + kAtBackWall}};

constexpr std::string_view kLead = "Select 5 items that are ";

class PositionsInTheRoom : public testing::Test, public TestApp {
 protected:
  Store::Fields& record = store.records["groupFractions"];

  /// Starts with the heading of that number.
  void start(int heading) {
    open("Shapes3");
    // Aims at the middle of one sixth, so heading 4 gives 3.5 / 6, about 0.583. The number must be
    // in place before the tap on the play button, which draws the heading.
    random.script = {(heading - 0.5) / 6};
    tap("cPlayBtn");
  }

  void tapItem(const std::string& picture) { tap(*the(picture).parent()); }

  void answer(bool rightly, int count) {
    const Items& answers = kTrueAnswers.at(textAfter(kLead));
    for (const std::string& item : kEverything) {
      // `count` falls only for items that match, and each call starts again at the top of the
      // alphabet. A second call under the same heading first taps the same items again, and these
      // repeats use up its count.
      if (answers.contains(item) == rightly && count-- > 0) tapItem(item);
    }
  }

  void awaitTurn() {
    runUntil([this] { return sees("backGame"); }, 4200ms);
  }
};

TEST_F(PositionsInTheRoom, EveryItemCanBeTappedAndIsNamedForJustThePositionsItHas) {
  start(1);
  // The one child more than the items is the room itself, which the loop over the others skips.
  EXPECT_EQ(the("furnishedRoom").children().size(), kEverything.size() + 1);
  for (const std::string& picture : kEverything) {
    const Node& item = *the(picture).parent();
    EXPECT_EQ(&stage.targetAt(the(picture).stageBounds().centre()), &item) << picture;
    const Rect area = item.children().front()->stageBounds();
    EXPECT_GE(std::min(area.width, area.height), 44) << picture;
    for (const Node* other : item.parent()->children()) {
      if (other == &item || other->name == "room") continue;
      EXPECT_FALSE(area.overlaps(other->children().front()->stageBounds()))
          << picture << ", " << other->name;
    }
    for (const shapes3::Heading& heading : shapes3::kHeadings) {
      const Items& answers = kTrueAnswers.at(std::string(heading.sentence.substr(kLead.size())));
      EXPECT_EQ(heading.fits(item.name), answers.contains(picture))
          << item.name << ", " << heading.keyWord;
    }
  }
}

TEST_F(PositionsInTheRoom, AMarkLeavesTheMiddleOfItsItemInView) {
  start(4);
  run(2100ms);
  // Four under something, and four that are not.
  const Items tapped = {"slippers", "cat", "car", "ball", "sun", "teddy", "boat", "cake"};
  // The four wrong items are one short of the five that would end the game.
  for (const std::string& item : tapped) tapItem(item);
  const Bitmap marked = picture();
  snapshot("Shapes3-marks");
  std::vector<Node*> marks = all("cRight");
  std::ranges::copy(all("cWrong"), std::back_inserter(marks));
  ASSERT_EQ(marks.size(), tapped.size());
  // No time passes between the two pictures, so a pixel that differs can come only from a mark.
  for (Node* mark : marks) mark->visible = false;
  const Bitmap unmarked = picture();

  for (const std::string& item : tapped) {
    // The middle three fifths of the picture, in the picture's pixels (two to a stage pixel).
    const Rect bounds = the(item).stageBounds();
    // A fifth of the shorter side comes off all round, so a picture of 50 by 50 keeps its middle
    // 30 by 30.
    const Rect middle = bounds.grown(-std::min(bounds.width, bounds.height) / 5);
    int hidden = 0;
    for (int y = static_cast<int>(2 * middle.y); y < 2 * middle.bottom(); ++y) {
      for (int x = static_cast<int>(2 * middle.x); x < 2 * middle.right(); ++x) {
        hidden += static_cast<int>(marked.row(y)[x] != unmarked.row(y)[x]);
      }
    }
    EXPECT_EQ(hidden, 0) << item;
  }
}

TEST_F(PositionsInTheRoom, SixHeadingsWinWithPraise) {
  record["highscore"] = 12;
  open("Shapes3");
  snapshot("Shapes3-intro");
  tap("cPlayBtn");
  std::set<std::string> headings;
  for (int i = 0; i < 6; ++i) {
    awaitTurn();
    headings.insert(textAfter(kLead));
    EXPECT_FALSE(sees("cRight"));
    answer(true, 5);
  }
  EXPECT_EQ(headings.size(), 6);
  heard();
  EXPECT_EQ(awaitEndPanel().currentFrame(), 2);
  EXPECT_THAT(heard(), ElementsAre(AnyOf("cGreatJob", "cVeryGood")));
  snapshot("Shapes3-end");
  EXPECT_EQ(textOf("score"), "30");
  EXPECT_EQ(textOf("highScore"), "12");
  EXPECT_EQ(record["highscore"], 30);

  tap("exit");
  EXPECT_TRUE(sees("cPlayBtn"));
  EXPECT_FALSE(sees("cBee"));
}

TEST_F(PositionsInTheRoom, TheFifthWrongItemOfTheGameEndsItWithoutPraise) {
  start(4);
  run(2100ms);
  answer(true, 3);
  snapshot("Shapes3-play");
  answer(false, 3);
  run(2s);
  snapshot("Shapes3-wrong");
  // The first three are repeats and are ignored. The other two complete the five and solve the
  // heading, with three wrong items so far.
  answer(true, 5);
  awaitTurn();
  answer(false, 1);
  EXPECT_FALSE(sees("endMsg"));
  // One repeat and one new item, so the wrong ones come to 3 + 1 + 1 = 5.
  answer(false, 2);
  EXPECT_EQ(awaitEndPanel().currentFrame(), 1);
  EXPECT_THAT(heard(), Not(Contains(AnyOf("cGreatJob", "cVeryGood"))));
  snapshot("Shapes3-lost");
  EXPECT_EQ(record["highscore"], 5);

  tap("actExit");
  EXPECT_FALSE(inGame());
}

TEST_F(PositionsInTheRoom, SpeaksOnceTheHeadingHasArrivedAndIgnoresFurnitureAndRepeats) {
  start(3);
  run(1900ms);
  EXPECT_FALSE(sees("audioBtn"));
  run(200ms);
  EXPECT_THAT(heard(), ElementsAre("cAudio3"));
  EXPECT_GE(the("audioBtn").stageBounds().y, 0);
  for (const TextField* text : fieldsIn(*the("cRoom").parent())) {
    EXPECT_LT(text->stageBounds().bottom(), kStage.height + 1) << text->text();
  }
  tapItem("cake");
  tapItem("cat");
  EXPECT_THAT(log, Contains("cake_in_on_near"));
  heard();
  tapItem("cake");
  tapItem("cat");
  tap("room");
  EXPECT_THAT(heard(), IsEmpty());
  EXPECT_TRUE(reads("Score : 1"));
  EXPECT_FALSE(sees("cStartScene"));
  tap("backGame");
  EXPECT_FALSE(inGame());
}

TEST_F(PositionsInTheRoom, TheTurningRoomTakesNoTapsAndASolvedHeadingIsNotSpoken) {
  start(2);
  run(1s);
  answer(true, 5);
  heard();
  tapItem("cat");
  tapItem("tree");
  // The heading was solved after 1 s. This leads to 2.7 s, well past the 2.1 s by which an
  // unsolved heading has been spoken.
  run(1700ms);
  snapshot("Shapes3-turn");
  EXPECT_THAT(heard(), IsEmpty());
  EXPECT_FALSE(sees("audioBtn") || sees("backGame"));
}

TEST_F(PositionsInTheRoom, AWordForATapWhileTheHeadingCameInEndsBeforeTheHeadingIsSpoken) {
  start(3);
  run(1500ms);
  random.script = {0.9};
  tapItem("sun");
  ASSERT_THAT(heard(), Contains("cTry"));
  runUntil([this] { return std::ranges::count(mixer.started, "cAudio3") == 1; }, 3s);
  EXPECT_THAT(sounding(), Not(Contains("cTry")));
}

}  // namespace
}  // namespace pebblewick

/*
 * Tells the objects on the shelves apart by their solid and plays whole sets with them. The word
 * in the instruction is the key into `kKnown`, by which `objects` separates the five right objects
 * from the ten others in view, and `find` taps the right ones. A game is five sets, and each set
 * starts with a score of 0. The end panel adds the sets up to at most 25.
 */
#include <gmock/gmock.h>

#include "tests/support/TestApp.h"

namespace pebblewick {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

struct Known {
  std::string voice;
  std::vector<std::string> objects;
};

/// What the player knows, by the word of the instruction.
const std::map<std::string, Known> kKnown = {
    {"cube", {"cAudio1", {"cCube", "cCube1", "cCube2", "cCube3", "cCube4"}}},
    {"cuboid", {"cAudio2", {"cSoap", "cPBox", "cCerealBox", "cBook", "cCuboid"}}},
    {"cylindrical", {"cAudio3", {"cPencil", "cTorch", "cGlass", "cCrayon", "cCandle"}}},
    {"cone", {"cAudio4", {"cCone", "cCone1", "cIceCone", "cCone2", "cCone3"}}},
    {"sphere", {"cAudio5", {"cOrange", "cMoon", "cBubble", "cBasketball", "cFootball"}}}};

class Find3DShapes : public testing::Test, public TestApp {
 protected:
  Store::Fields& record = store.records["identify3dShapes"];

  std::string asked() const {
    const std::string rest = textAfter("Select all ");
    return rest.substr(0, rest.find(' '));
  }

  /// The objects on the shelves that have the asked shape, or those that have not.
  std::vector<Node*> objects(bool ofAskedShape) const {
    std::vector<Node*> found;
    for (const auto& [word, known] : kKnown) {
      for (const std::string& object : known.objects) {
        if ((word == asked()) == ofAskedShape && sees(object)) found.push_back(&the(object));
      }
    }
    return found;
  }

  void find(int count) {
    // The list is built anew for each tap, still holds the objects already found, and follows the
    // fixed order of `kKnown`. Calling `find(1)` twice therefore taps one object twice, and after
    // `find(4)` the last in the list is the one left over.
    for (int i = 0; i < count; ++i) tap(*objects(true).at(i));
  }
};

TEST_F(Find3DShapes, EachSolidIsAskedOnceAndAllFoundEarnsPraise) {
  record["highscore"] = 19;
  open("Shapes2");
  snapshot("Shapes2-intro");
  std::set<std::string> solids;
  for (int set = 0; set < 5; ++set) {
    solids.insert(asked());
    EXPECT_EQ(heard().back(), kKnown.at(asked()).voice);
    EXPECT_EQ(textOf("cScore"), "0");
    EXPECT_FALSE(the("audioBtn").overlaps(the("backGame")));
    std::set<std::pair<double, double>> cells;
    // The wrong objects come first, so the button to go on has to stay away through ten wrong taps
    // and until the fifth right one.
    for (const bool right : {false, true}) {
      for (const Node* object : objects(right)) {
        cells.emplace(object->x, object->y);
        EXPECT_FALSE(sees("cNextBtn"));
        tap(*object);
      }
    }
    EXPECT_EQ(cells.size(), 15);
    EXPECT_EQ(all("cWrong").size(), 10);
    EXPECT_EQ(textOf("cScore"), "5");
    if (asked() == "cylindrical") snapshot("Shapes2-next");
    tap("cNextBtn");
  }
  EXPECT_EQ(solids.size(), 5);
  EXPECT_THAT(log.back(), MatchesRegex("[0-3],[0-3],[0-3],[0-3]"));
  EXPECT_THAT(heard().back(), AnyOf("cGreatJob", "cVeryGood"));
  EXPECT_EQ(awaitEndPanel().currentFrame(), 2);
  snapshot("Shapes2-end");
  EXPECT_EQ(textOf("score"), "25 out of 25");
  // Still the record from before this game, while the store already holds the 25.
  EXPECT_EQ(textOf("highScore"), "19 out of 25");
  EXPECT_EQ(record["highscore"], 25);

  tap("exit");
  EXPECT_EQ(objects(false).size(), 10);
}

TEST_F(Find3DShapes, ASetTimesOutAfterAThousandFramesAndKeepsItsTicks) {
  open("Shapes2");
  for (int set = 0; set < 4; ++set) {
    // Time spent in the earlier sets must not shorten the last one, which gets its full 450 + 549
    // + 1 = 1000 frames below.
    run(2s);
    find(5);
    tap("cNextBtn");
  }
  find(4);
  runFrames(450);
  snapshot("Shapes2-play");
  runFrames(549);
  EXPECT_FALSE(sees("cNextBtn"));
  runFrames(1);
  EXPECT_EQ(clip("cTimeLeft").currentFrame(), 11);
  // Once the time is up, neither the fifth object nor a tick reacts to a tap. Four ticks stay, and
  // the total is 4 * 5 + 4 = 24.
  tap(*objects(true).back());
  tap("cRight");
  EXPECT_EQ(all("cRight").size(), 4);

  heard();
  tap("cNextBtn");
  EXPECT_EQ(awaitEndPanel().currentFrame(), 1);
  EXPECT_THAT(heard(), IsEmpty());
  EXPECT_EQ(textOf("highScore"), "24 out of 25");
  tap("actExit");
  EXPECT_FALSE(inGame());
}

TEST_F(Find3DShapes, AnObjectCarriesOneMarkWhichATapTakesOff) {
  open("Shapes2");
  find(1);
  find(1);
  tap(*objects(false).front());
  snapshot("Shapes2-wrong");
  tap("cWrong");
  EXPECT_FALSE(sees("cWrong"));
  EXPECT_EQ(textOf("cScore"), "1");
  tap("cRight");
  EXPECT_EQ(textOf("cScore"), "0");
  find(1);
  EXPECT_EQ(textOf("cScore"), "1");
}

TEST_F(Find3DShapes, AJingleOverTheInstructionLeavesNoVoiceSpeakingOnInTheBackground) {
  open("Shapes2");
  const std::string voice = kKnown.at(asked()).voice;
  run(500ms);
  random.script = {0.9};  // no word of praise, which is the game's own and not the speaker's
  find(1);
  ASSERT_THAT(sounding(), ElementsAre(voice, "cRightMusic"));

  runtime.setActive(false);
  EXPECT_THAT(sounding(), IsEmpty());
  // Back before the first voice would have ended.
  run(1s);
  runtime.setActive(true);
  // Only the voice comes back, and the jingle that was cut off with it does not.
  EXPECT_THAT(sounding(), ElementsAre(voice));
}

TEST_F(Find3DShapes, TheTimeStandsInTheBackgroundAndAfterASet) {
  open("Shapes2");
  heard();
  leaveFor(200s);
  EXPECT_THAT(heard(), ElementsAre(kKnown.at(asked()).voice));
  find(5);
  leaveFor(5s);
  run(40s);
  // Neither the 200 s in the background nor the 45 s since the set was solved may move the clip
  // off its first frame.
  EXPECT_EQ(clip("cTimeLeft").currentFrame(), 1);
  tap("backGame");
  EXPECT_FALSE(inGame());
}

}  // namespace
}  // namespace pebblewick

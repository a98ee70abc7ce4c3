/*
 * Checks that saved records survive a new store, damaged files and failed writes. Reading through
 * a freshly opened store shows what is on disk, while reading through the one that wrote shows
 * what the running game sees.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "platform/store/FileStore.h"
#include "tests/support/TempFolder.h"

namespace pebblewick {
namespace {

class Records : public testing::Test {
 protected:
  // The callback holds this fixture, so a store must not outlive it.
  FileStore open() {
    return {folder.path / "records", [this](const std::string& line) { log.push_back(line); }};
  }

  TempFolder folder;
  std::vector<std::string> log;
};

TEST_F(Records, OutliveTheRunAndKeepTheirOtherFields) {
  FileStore first = open();
  Record(first, "game").put("tutorial", 1);
  Record(first, "game").put("highscore", 12);
  EXPECT_EQ(open().read("game"), (Store::Fields{{"highscore", 12}, {"tutorial", 1}}));
}

TEST_F(Records, ThatAreDamagedCountAsAbsentAndHarmNoOther) {
  folder.write("records/other.json", R"({"highscore": 3})");
  for (const std::string& text :
       {std::string(R"({"highscore": 1)"), std::string("\xFF\xFE"), std::string("[12]"),
        std::string(), R"({"highscore": 12})" + std::string(1 << 20, ' ')}) {
    folder.write("records/game.json", text);
    EXPECT_THAT(open().read("game"), testing::IsEmpty());
    // remove() returns true only if the file existed, which proves the damaged record was set
    // aside, and clears it for the next round.
    EXPECT_TRUE(std::filesystem::remove(folder.path / "records/game.json.bad"));
  }
  // Here the file parses, so only the faulty field is dropped.
  for (const std::string value : {"-4", "1.5", "\"7\"", "true", "null", "99999999999"}) {
    folder.write("records/game.json", R"({"tutorial": 1, "highscore": )" + value + "}");
    EXPECT_EQ(open().read("game"), (Store::Fields{{"tutorial", 1}})) << value;
  }
  EXPECT_EQ(open().read("other")["highscore"], 3);
}

TEST_F(Records, StayWholeWhenTheDiskIsFull) {
  FileStore store = open();
  store.write("game", {{"highscore", 5}});

  rlimit roomy{};
  getrlimit(RLIMIT_FSIZE, &roomy);
  const rlimit tight{4, roomy.rlim_max};
  // Writing past the limit raises this signal, which would end the process by default; ignored,
  // the write fails with an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  store.write("game", {{"highscore", 8}});
  store.write("game", {{"highscore", 9}});
  setrlimit(RLIMIT_FSIZE, &roomy);

  // Two writes fail, but only one line is logged.
  EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr("cannot save")));
  EXPECT_EQ(store.read("game")["highscore"], 9) << "the child plays on";
  EXPECT_EQ(open().read("game")["highscore"], 5);
}

}  // namespace
}  // namespace pebblewick

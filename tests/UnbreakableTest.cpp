// Lets the random player loose on every game. PEBBLEWICK_PLAY_MINUTES sets the play time of each,
// and PEBBLEWICK_SEED gives another child.
#include <gmock/gmock.h>

#include <fstream>

#include "tests/support/RandomPlayer.h"

namespace pebblewick {
namespace {

int setting(const char* variable, int otherwise) {
  const char* value = std::getenv(variable);
  return value ? std::stoi(value) : otherwise;
}

/// The voices that speakers say: every voice but the menu's, whose words of praise are short and
/// may end in the background.
const std::set<std::string>& instructionVoices() {
  namespace fs = std::filesystem;
  static const std::set<std::string> voices = [] {
    std::set<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(dataFolder() / "assets")) {
      if (entry.path().filename() != "voices.tsv" ||
          entry.path().parent_path().filename() == "menu") {
        continue;
      }
      std::ifstream table(entry.path());
      for (std::string line; std::getline(table, line);) {
        if (!line.empty() && !line.starts_with('#')) found.insert(line.substr(0, line.find('\t')));
      }
    }
    return found;
  }();
  return voices;
}

std::vector<std::string> menuIds() {
  std::vector<std::string> ids;
  for (const auto& [menuId, build] : allGames()) ids.push_back(menuId);
  return ids;
}

class Unbreakable : public testing::TestWithParam<std::string>, public TestApp {
 protected:
  Unbreakable() : TestApp(seed()) {
    // Small and seldom, but enough to take the painter through every state.
    painter.fitInto(160, 100);
    afterFrame = [this] {
      if (++frames % 60 == 0) painter.paint(stage.drawList());
      listen();
    };
  }

  /// No voice is said twice at once, and none in the background.
  void listen() {
    if (HasFailure()) return;
    const std::multiset<std::string> heard = sounding();
    for (auto voice = heard.begin(); voice != heard.end(); voice = heard.upper_bound(*voice)) {
      if (!instructionVoices().contains(*voice)) continue;
      EXPECT_EQ(heard.count(*voice), 1) << *voice << " at " << now().count() / 1000 << " ms";
      EXPECT_FALSE(runtime.scheduler.inBackground())
          << *voice << " at " << now().count() / 1000 << " ms";
    }
  }

  static int seed() { return setting("PEBBLEWICK_SEED", 1); }

  void expectOnlyTheMenuAlive(int idleLoad) {
    run(1100ms);
    EXPECT_EQ(stage.children().size(), 1);
    EXPECT_EQ(stage.listenerCount(), 0);
    EXPECT_EQ(runtime.scheduler.load(), idleLoad);
    EXPECT_EQ(stage.dragged(), nullptr);
    for (const auto& [channel, sound] : mixer.playing) {
      EXPECT_FALSE(sound.request.looping) << sound.name;
    }
  }

  RandomPlayer child{*this, static_cast<std::uint32_t>(seed() + 1000)};
  Painter painter{sharedRasteriser()};
  int frames = 0;
};

TEST_P(Unbreakable, ByAChildWhoTapsEverything) {
  browseTo(GetParam());
  const int idleLoad = runtime.scheduler.load();
  const std::chrono::minutes wanted(setting("PEBBLEWICK_PLAY_MINUTES", 15));

  for (Duration played{}; played < wanted && !HasFailure();) {
    if (random.next() < 0.3) store.records.clear();
    open(GetParam());
    const Duration start = now();
    const Duration visit = random.pick(std::array{1s, 5s, 20s, 60s, 400s});
    while (inGame() && now() - start < visit) child.playWildly();
    played += now() - start;
    ASSERT_TRUE(child.findTheWayOut()) << "stuck, seeing " << textOf(stage);

    // A romp through the menu, which may start any game.
    for (int i = 0; i < 6; ++i) child.playWildly();
    ASSERT_TRUE(child.findTheWayOut()) << "stuck, seeing " << textOf(stage);
    expectOnlyTheMenuAlive(idleLoad);
    log.clear();
    heard();
  }
}

INSTANTIATE_TEST_SUITE_P(EveryGame, Unbreakable, testing::ValuesIn(menuIds()),
                         [](const auto& game) { return game.param; });

}  // namespace
}  // namespace pebblewick

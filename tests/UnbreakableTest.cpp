// Lets the random player loose on every game. PEBBLEWICK_PLAY_MINUTES sets the play time of each,
// and PEBBLEWICK_SEED gives another child.
#include <gmock/gmock.h>

#include "tests/support/RandomPlayer.h"

namespace pebblewick {
namespace {

int setting(const char* variable, int otherwise) {
  const char* value = std::getenv(variable);
  return value ? std::stoi(value) : otherwise;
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
    };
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

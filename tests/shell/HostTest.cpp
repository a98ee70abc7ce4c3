/*
 * Plays one untidy game inside the whole app and checks how it is opened, replayed, left and
 * paused. The game logs what reaches it and leaves its timer, delayed call, stage listener and
 * sound loop running, so whatever the host fails to end shows up in the log, the scheduler's load,
 * the listener count or the sounds.
 */
#include <gmock/gmock.h>

#include "platform/time/Tween.h"
#include "tests/support/TestApp.h"

namespace pebblewick {
namespace {

using testing::ElementsAre;

/// Writes all that happens to it into the debug output, and never cleans up after itself.
class UntidyGame : public Game, public Audible {
 public:
  explicit UntidyGame(const Launch& launch) : Game(launch) {
    // Narrower and taller than the stage of 640 by 400, so both directions must be scaled.
    gameWidth = 600;
    gameHeight = 500;
  }

  void init() override {
    name = "game";
    addButton("again", 100, reload);
    addButton("leave", 620, exitGame);
    scene.stage().onTap(scene, [this] { scene.log("stage tap"); });
    timer.every(1s, [this] { scene.log("tick"); });
    timer.start();
    after(scene, 10s, [this] { scene.log("late"); });
    wellDone.loop(scene, 1);
  }

  Pausables pausables() override { return {.audioBtn = this, .timer = &timer}; }
  // Tells whether the music is resumed before or after the app has left the background.
  void playMusic() override { scene.log(scene.scheduler().inBackground() ? "unheard" : "speak"); }
  void stopMusic() override { scene.log("hush"); }

  Timer timer{scene};

 private:
  void addButton(const std::string& buttonName, double left, Signal<>& signal) {
    Clip& button = scene.stage().add(scene.make<Clip>("cBee"), {left, 25});
    button.name = buttonName;
    button.onTap(scene, [this, &signal] {
      signal.emit();
      // Follows the first signal within the same tap, so the game must outlive that emit. After a
      // reload, this late exit must not close the fresh game.
      exitGame.emit();
    });
  }
};

class Host : public testing::Test, public TestApp {
 protected:
  Host()
      : TestApp(1, {{"Add1", [](auto& launch) { return std::make_unique<UntidyGame>(launch); }}}) {
    browseTo("Add1");
    // Measured with the grid open but no game, as the load to which leaving a game must return.
    idleLoad = runtime.scheduler.load();
    log.clear();
    open("Add1");
  }

  int idleLoad;
};

TEST_F(Host, BuildsAGameAboveTheMenuAndStretchesIt) {
  EXPECT_THAT(log, ElementsAre("clicked"));
  EXPECT_EQ(stage.children().at(1), &the("game"));
  EXPECT_EQ(the("game").toStage({600, 500}), (Point{640, 400}));
  EXPECT_THAT(sounding(), ElementsAre("cWellDone"));
  tap({120, 130});
  EXPECT_THAT(log, ElementsAre("clicked", "stage tap")) << "the icon under the game is covered";
}

TEST_F(Host, ReplaysWithAFreshGameThatNeverHearsTheTap) {
  run(1s);
  tap("again");
  run(1s);
  // There is no "stage tap": neither the old game nor the new one hears the tap that replaced it.
  EXPECT_THAT(log, ElementsAre("clicked", "tick", "Add1", "clicked", "tick"));
  EXPECT_EQ(stage.children().size(), 4);
  EXPECT_THAT(sounding(), ElementsAre("cWellDone"));
}

TEST_F(Host, LeavesNothingOfAGameAliveAndReturnsToItsGrid) {
  tap("leave");
  EXPECT_EQ(stage.children().size(), 1);
  // Longer than the 10 s after which the game would log "late".
  run(20s);
  EXPECT_THAT(log, ElementsAre("clicked", "UNclicked"));
  EXPECT_EQ(runtime.scheduler.load(), idleLoad);
  EXPECT_EQ(stage.listenerCount(), 0);
  EXPECT_TRUE(sounding().empty());
  tap("Add1");
  EXPECT_TRUE(inGame());
}

TEST_F(Host, PausesInTheBackgroundAndLeavesAStoppedTimerStopped) {
  leaveFor(3s);
  run(1s);
  // The 3 s away bring no ticks. The one tick is from the second after the return.
  EXPECT_THAT(log, ElementsAre("clicked", "hush", "speak", "tick"));
  shell.host().running()->pausables().timer->stop();
  leaveFor(1s);
  run(2s);
  // Coming back restarts what the pause had stopped, not a timer that the game had stopped itself.
  EXPECT_EQ(log.back(), "speak");
}

}  // namespace
}  // namespace pebblewick

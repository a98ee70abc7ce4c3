#include "shell/cPreLoad.h"

namespace pebblewick {
namespace {

constexpr int kForegroundFrameRate = 30;
constexpr int kBackgroundFrameRate = 1;

}  // namespace

cPreLoad::cPreLoad(Scene& menuScene, Catalogue games, cMainMenu& mainMenu, Node& cover)
    : scene(menuScene),
      catalogue(std::move(games)),
      menu(mainMenu),
      gameCont(cover),
      commonAudio{scene.sound("cTry"),         scene.sound("cWellDone"),
                  scene.sound("cYouAreRight"), scene.sound("cWrongAnswer"),
                  scene.sound("cVeryGood"),    scene.sound("cGreatJob")} {
  menu.gameChosen.connect(scene, [this](const std::string& menuId) { loadGame(menuId); });
  scene.runtime().deactivated.connect(scene, [this] { handleDeactivate(); });
  scene.runtime().activated.connect(scene, [this] { handleActivate(); });
}

void cPreLoad::loadGame(const std::string& menuId) {
  const auto entry = catalogue.find(menuId);
  if (entry == catalogue.end()) return;
  scene.log("clicked");
  menu.clicked = true;
  currentGame = menuId;
  // The tap that starts a game is not a tap in that game.
  scene.stage().stopEvent();

  game = entry->second({scene.runtime(), menuId});
  game->tryAgain = commonAudio.ta;
  game->wellDone = commonAudio.wd;
  game->youAreRight = commonAudio.yrt;
  game->wrongAnswer = commonAudio.wa;
  game->veryGood = commonAudio.vg;
  game->greatJob = commonAudio.gj;
  game->reload.connect(game->scene, [this] { onReload(); });
  game->exitGame.connect(game->scene, [this] { onExit(); });

  // Stretched first, so that what the game measures while it lays itself out stays true.
  scene.stage().add(*game).stretchToStage({game->gameWidth, game->gameHeight});
  game->init();
  gameCont.visible = true;
}

void cPreLoad::removeGame() {
  game->scene.close();
  Stage& stage = scene.stage();
  while (stage.children().size() > 1) stage.children().back()->remove();
  stage.cursor.reset();
  gameCont.visible = false;
  // The game's own code is still running below us.
  scene.runtime().retire(std::move(game));
}

void cPreLoad::onReload() {
  removeGame();
  scene.log(currentGame);
  loadGame(currentGame);
}

void cPreLoad::onExit() {
  removeGame();
  menu.clicked = false;
  scene.log("UNclicked");
}

void cPreLoad::handleDeactivate() {
  scene.scheduler().frameRate = kBackgroundFrameRate;
  if (!game) return;
  const auto [audioBtn, music, timer] = game->pausables();
  if (audioBtn) {
    audioBtn->stopMusic();
    audioBtn->stopBgMusic();
  }
  if (music) music->stopMusic();
  // Held, not stopped: a game that the child has paused stays paused afterwards.
  if (timer) timer->hold(true);
}

void cPreLoad::handleActivate() {
  // First, because nothing speaks in the background.
  scene.scheduler().frameRate = kForegroundFrameRate;
  if (!game) return;
  const auto [audioBtn, music, timer] = game->pausables();
  if (audioBtn) {
    audioBtn->playMusic();
    audioBtn->playBgMusic();
    audioBtn->playBackMusic();
  }
  if (music) music->playMusic();
  if (timer) timer->hold(false);
}

}  // namespace pebblewick

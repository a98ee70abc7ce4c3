// The game host: builds, replays and removes games, and pauses them in the background.
#pragma once

#include "shell/Game.h"
#include "shell/cMainMenu.h"

namespace pebblewick {

class cPreLoad {
 public:
  /// `cover` is shown over the menu while a game runs.
  cPreLoad(Scene& menuScene, Catalogue games, cMainMenu& mainMenu, Node& cover);

  /// Does nothing for a menu id that the catalogue lacks.
  void loadGame(const std::string& menuId);

  /// The running game, or null.
  Game* running() const { return game.get(); }

 private:
  /// The six feedback voices.
  struct cCommonAudio {
    Sound ta, wd, yrt, wa, vg, gj;
  };

  void removeGame();
  void onReload();
  void onExit();
  void handleDeactivate();
  void handleActivate();

  Scene& scene;
  Catalogue catalogue;
  cMainMenu& menu;
  Node& gameCont;
  cCommonAudio commonAudio;
  std::unique_ptr<Game> game;
  std::string currentGame;
};

}  // namespace pebblewick

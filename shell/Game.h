// The game contract: all that passes between the host and a game.
#pragma once

#include "platform/Scene.h"
#include "platform/time/Timer.h"

namespace pebblewick {

/// Something of a game that sounds, and that the host silences while the app is in the background.
class Audible {
 public:
  virtual ~Audible() = default;
  virtual void playMusic() = 0;
  virtual void stopMusic() = 0;

  /// For those that also run two background loops.
  virtual void playBgMusic() {}
  virtual void playBackMusic() {}
  virtual void stopBgMusic() {}
};

/// What a game is built with. Its library is the one named by its menu id.
struct Launch {
  Runtime& runtime;
  std::string menuId;
};

class Game : public Node {
 public:
  /// What the host stops in the background and starts again afterwards; each may be null.
  struct Pausables {
    Audible* audioBtn = nullptr;
    Audible* music = nullptr;
    Timer* timer = nullptr;
  };

  explicit Game(const Launch& launch) : scene(launch.runtime, launch.menuId) {}

  /// Called once, when the game is on the stage and has its voices. Nothing shows before.
  virtual void init() = 0;
  virtual Pausables pausables() { return {}; }

  /// The host closes it when the game is left, and nothing of the game runs after that.
  Scene scene;

  /// The feedback voices, set by the host.
  Sound tryAgain;
  Sound wellDone;
  Sound youAreRight;
  Sound wrongAnswer;
  Sound veryGood;
  Sound greatJob;

  /// The size that the game lays itself out for; the host stretches that to the stage.
  double gameWidth = kStage.width;
  double gameHeight = kStage.height;

  /// The game asks to be replaced by a fresh one, or to be left.
  Signal<> reload;
  Signal<> exitGame;
};

/// Builds each game, by its menu id.
using Catalogue = std::map<std::string, std::function<std::unique_ptr<Game>(const Launch&)>>;

}  // namespace pebblewick

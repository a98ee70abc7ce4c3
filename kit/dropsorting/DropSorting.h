// The drop-sorting game: labelled drops fall in pairs, and each belongs in one of two hives.
// Seventy-five right drops win; three wrong ones or the clock end the game.
#pragma once

#include "kit/dropsorting/cNumberGenerator.h"
#include "kit/frame/GameFrame.h"
#include "kit/widgets/cLevelText.h"
#include "kit/widgets/cTimer.h"

namespace pebblewick {

class DropSorting : public GameFrame {
 public:
  void init() override;

 protected:
  struct Variant {
    std::string record;
    DropRules rules;
    /// From the middle of the intro screen.
    Point speakerPlace;
    double beeScale;
    Color clockColour = kBlack;
  };

  DropSorting(const Launch& launch, Variant given);

  /// Asked once, as play starts.
  virtual bool tutorialDue() { return firstPlay(); }

 private:
  /// Each is a frame of the end panel.
  enum class Ending { Won = 1, LivesOut, TimeUp };
  static constexpr int kLives = 3;

  void startGame();
  void addMusicAndBees();
  void onTick();
  void showLives();
  void levelUp();
  void announceLevel();
  void slideBanner();
  std::optional<Ending> ending() const;
  void gameOver(Ending how);
  void showBest();

  Variant variant;
  int lives = kLives;
  int gameLevel = 1;
  /// Ticks from one pair of drops to the next.
  int delay = 300;
  bool tutorialMode = false;

  Clip instructions{scene, "cInstructions"};
  cLevelText levelText{scene};
  Clip score{scene, "cScoreText"};
  Clip highScore{scene, "cHighScore"};
  cTimer timerVisual;
  std::array<Clip, kLives> bees{{{scene, "cBee"}, {scene, "cBee"}, {scene, "cBee"}}};
  /// Holds hives and drops, beneath the buttons, so that no drop can cover the way out.
  Node field;
  /// Made when play starts.
  std::optional<cNumberGenerator> numberGenerator;
};

}  // namespace pebblewick

// What every game has and does: speaker, back button, timer, record, feedback and an end.
// A game's `cMain` derives from this and adds its rules.
#pragma once

#include "kit/audio/Feedback.h"
#include "kit/audio/cAudioComp.h"
#include "kit/audio/cMusic.h"
#include "kit/frame/BestScore.h"
#include "kit/frame/EndPanel.h"
#include "platform/time/Tween.h"

namespace pebblewick {

class GameFrame : public Game {
 public:
  Pausables pausables() override;

 protected:
  struct Setup {
    /// The key of the game's record, and the field in it that holds the best score.
    std::string record;
    std::string bestField = "highscore";
    cAudioComp::Form speaker = cAudioComp::Form::cAudioComp;
    Size designSize = kStage;
    bool timerRunsInBackground = false;
  };

  enum class Corner { TopRight, BottomLeft };

  GameFrame(const Launch& launch, const Setup& setup);

  /// The middle of the game's design area.
  Point centre() const { return {gameWidth / 2, gameHeight / 2}; }

  /// Adds the symbol of that name to the game, centred.
  Clip& addBackdrop(std::string_view symbol);
  /// `parent` is the stage, the game, or a container at the game's origin.
  void addBackButton(Node& parent, Corner corner = Corner::TopRight);

  /// Whether the demonstration is due. It is marked as seen at once, so this is true only once on
  /// a device.
  bool firstPlay(const std::string& flag = "tutorial");

  /// 0 when there is none.
  int storedBest() const { return record.get(bestField); }
  BestScore keepBest(int score) { return keepBestScore(record, bestField, score); }

  /// Silences all that `play` owns: the timer, the answer input, slides and demonstrations.
  void endPlay() { play.close(); }
  bool playEnded() const { return !play.open(); }

  /// Ends play and brings the panel in at the middle of `parent`, the stage or part of the game.
  EndPanel& showEndPanel(Node& parent, const EndPanel::Setup& setup);
  /// The same, and applies the common best-score rule to `score`.
  EndPanel& showEndPanel(Node& parent, const EndPanel::Setup& setup, int score);

  /// Takes off the stage all that the game has put there beside itself.
  void clearStageAboveGame();

  /// Nothing of the game runs after either of these, and nothing needs cleaning up before.
  void leave();
  void playAgain();
  /// What the back button does.
  virtual void goBack() { leave(); }

  Stage& stage = scene.stage();
  Random& random = scene.random();
  /// Owns what must stop when play ends. What goes on under the end panel belongs to `scene`.
  Owner play = scene.child();
  Timer timer{play};
  Record record;
  Feedback feedback{*this};
  /// Silent until the game adds it to the screen and sets its `music`.
  cAudioComp audioBtn;
  std::optional<cMusic> music;
  Clip backBtn{scene, "cBack"};

 private:
  Size areaOf(const Node& parent) const;

  std::string bestField;
  bool timerRunsInBackground;
};

}  // namespace pebblewick

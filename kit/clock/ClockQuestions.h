// The frame of the clock games. It asks each of the twelve hours once, on a panel that slides in,
// takes one answer and slides out. The fifth wrong answer ends the game early.
#pragma once

#include "kit/clock/Dial.h"
#include "kit/frame/GameFrame.h"
#include "kit/play/Deck.h"
#include "kit/play/Demonstration.h"
#include "kit/widgets/Marks.h"
#include "kit/widgets/ScoreLine.h"
#include "kit/widgets/cTries.h"

namespace pebblewick {

class ClockQuestions : public GameFrame {
 public:
  void init() final;

 protected:
  struct Rules {
    std::string_view title;
    std::string record;
    double panelY = 180;
    /// The panel comes back from where it went, instead of from the right.
    bool returnsFromLeft = false;
    bool backHidesWhileSliding = false;
    /// Whether a voice may follow the jingle of the twelfth answer.
    bool lastRightVoice = false;
    bool lastWrongVoice = false;
  };

  static constexpr TextFormat kHeading{.size = 26, .color = 0x7F007F};

  ClockQuestions(const Launch& launch, Rules given);

  /// Adds the speaker and the answer input, before the first question.
  virtual void loadItems() = 0;
  /// Makes the panel ask for `answer`, before it slides in.
  virtual void setUpQuestion() = 0;
  virtual void onArrival() {}
  /// Starts the demonstration, as the first question of the first play slides in.
  virtual void addTutorial() = 0;

  /// Calls `onAnswerClick` for a tap on `button` while a question stands open.
  void takeAnswers(Node& button, Action onAnswerClick);
  /// Closes the question, puts the tick or the cross on `button`, and goes on or ends the game.
  void judge(bool right, const Node& button);
  /// Takes the panel away, and brings the next question.
  void slideOut();

  /// Says the asked hour, to follow the speaker's `music`.
  Sound hourVoice() { return scene.sound("c" + std::to_string(answer)); }

  /// The hour that is asked.
  int answer = 0;
  /// While this is set, an arriving question does not open.
  bool tutorialMode = false;

  TextField titleTxt;
  /// The question panel.
  Clip game{scene, "cGameCont"};
  Node& hourHand = game.child("hourHand");
  Marks marks{scene};
  cHand hand{scene};

 private:
  /// Each is a frame of the end panel.
  enum class Ending { LivesOut = 1, AllAsked };

  void nextQ();
  void slideTo(double end, Ease ease, Action afterwards);
  void playRight(Point at);
  void playWrong(Point at);
  void gameOver(Ending ending);

  Rules rules;
  Deck<int> possibleQ{numbersFrom(1, dial::kHours)};
  bool questionOpen = false;
  int score = 0;
  ScoreLine scoreTxt;
  cTries tries{scene, {.lives = 5}};
};

}  // namespace pebblewick

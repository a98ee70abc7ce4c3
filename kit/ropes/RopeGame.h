// The rope-cutting game: cut four ropes in the order asked, and a fish eats what they carry.
// Every wrong cut costs a fish. The game ends with the fifth fish, or when the time is up.
#pragma once

#include "kit/frame/GameFrame.h"
#include "kit/ropes/Pond.h"
#include "kit/widgets/ScoreLine.h"
#include "kit/widgets/cTimer.h"

namespace pebblewick {

class RopeGame : public GameFrame {
 public:
  void init() override;

 protected:
  static constexpr int kRopes = Pond::kFoodPerQuestion;

  struct Question {
    struct Label {
      std::string text;
      /// What the label is ordered by; no two of a question are the same.
      int value;
    };

    std::string_view sentence;
    std::string_view voice;
    bool ascending = true;
    /// One for each rope, from the left.
    std::vector<Label> labels = {};
  };

  struct Rules {
    int seconds;
    /// A score above this is praised at the end.
    int praiseAbove;
    /// From one rope to the next it is this many rope widths, and a fixed gap.
    double ropeWidthsApart;
    bool showsBest = false;
    /// The labels are made small enough for this text. Without it they stay as the art has them.
    std::string_view widestLabel = {};
  };

  RopeGame(const Launch& launch, const Rules& given);

  virtual Question drawQuestion() = 0;

 private:
  /// Each is a frame of the end panel.
  enum class Ending { FishGone = 1, TimeUp };

  void loadItems();
  void hangRopes();
  void setAutoTextFormat();
  void makeCursor();
  void decideNumbersToShow();
  void onMove(Point at);
  bool cutAt(Point at);
  void cutRope(cRope& rope, int value);
  void onTick();
  void gameOver(Ending ending);

  Rules rules;
  Question question;
  /// The values still to be cut, the next one first.
  std::deque<int> numbers;
  int score = 0;
  /// Where the pointer was last, while it is down.
  Point strokeAt;

  Node gameCont;
  std::array<cRope, kRopes> ropes{cRope(scene), cRope(scene), cRope(scene), cRope(scene)};
  Pond pond{scene};
  /// Unseen. It follows the pointer, and cuts the string that its box meets.
  Clip scissor{scene, "cScissor"};
  TextField msg;
  ScoreLine scoreText;
  ScoreLine highscoreText;
  cTimer timerV;
};

}  // namespace pebblewick

// Positions in the Room: tap five items that are inside, outside, on, under, closer or farther.
// The room turns round between the six headings; five wrong items end the game.
#pragma once

#include <deque>
#include <set>

#include "Headings.h"
#include "kit/frame/GameFrame.h"
#include "kit/play/Deck.h"
#include "kit/widgets/ScoreLine.h"
#include "kit/widgets/cTries.h"

namespace pebblewick::shapes3 {

class cMain : public GameFrame {
 public:
  explicit cMain(const Launch& launch);

  void init() override;

 private:
  /// Each is a frame of the end panel.
  enum class Ending { LivesOut = 1, AllDone };

  void addItems();
  void setCategory();
  void slideHeadingIn();
  void onClick(const PointerEvent& tap);
  void playRight(Point finger);
  void playWrong(Point finger);
  void showMark(std::deque<Clip>& pool, Point finger);
  void nextCategory();
  void onFirstTweenFinish();
  void gameOver(Ending ending);

  Deck<int> category{numbersFrom(1, kHeadings.size())};
  const Heading* currentCategory = nullptr;
  /// The items that have been judged under this heading.
  std::set<std::string> names;
  int score = 0;
  bool turning = false;

  Clip startScene{scene, "cStartScene"};
  Clip playBtn{scene, "cPlayBtn"};
  Clip room{scene, "cRoom"};
  TextField headingText;
  ScoreLine scoreText;
  /// Holds the ticks and crosses that show.
  Node marks;
  std::deque<Clip> right;
  std::deque<Clip> wrong;
  cTries tries;
};

}  // namespace pebblewick::shapes3

// Find 3D Shapes: among fifteen objects, tap the five that have the asked shape before the time
// runs out. There is one set for each solid, and a wrong tap costs nothing.
#pragma once

#include <deque>
#include <map>

#include "Solids.h"
#include "kit/frame/GameFrame.h"
#include "kit/play/Deck.h"

namespace pebblewick::shapes2 {

class cMain : public GameFrame {
 public:
  explicit cMain(const Launch& launch);

  void init() override;

 private:
  /// Each is a frame of the end panel.
  enum class Ending { SomeMissed = 1, AllFound };

  void setupEnv();
  void setupText(const Solid& solid);
  void layOut(const Set& set);
  void onClick(const Clip& object, Clip& mark, bool right);
  void onSymClick(Clip& mark, bool right);
  void setRightIndex(int ticks);
  void onTick();
  void goToNext();
  void onNext();
  void gameOver();

  Deck<int> levels{numbersFrom(0, kSolids.size() - 1)};
  /// The ticks that show, and those of the sets before.
  int rightIndex = 0;
  int total = 0;
  /// Holds the taps on objects and marks, for as long as their set is played.
  Owner setPlay = play.child();

  Node gameContainer;
  /// The objects of the set, and their marks.
  Node shelves;
  std::map<std::string_view, Clip> objects;
  /// One for each of a set's objects, in their order: five ticks, then ten crosses.
  std::deque<Clip> marks;
  Clip background{scene, "cBackground"};
  Clip colorText{scene, "cColortext"};
  Clip timerText{scene, "cTimeLeft"};
  Clip score{scene, "cScore"};
  Clip nextBtn{scene, "cNextBtn"};
};

}  // namespace pebblewick::shapes2

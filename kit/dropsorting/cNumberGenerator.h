// The engine of the drop-sorting game: makes the drops, lets them fall or be dragged, has the hives
// judge them, and steers the tutorial arrow. The game drives it from its tick.
#pragma once

#include <deque>

#include "kit/dropsorting/cBeehive.h"
#include "kit/dropsorting/cNumber.h"
#include "kit/play/CardDrag.h"
#include "kit/play/Demonstration.h"
#include "platform/Scene.h"

namespace pebblewick {

class cNumberGenerator {
 public:
  /// Hives, drops, splashes and arrow all go into `field`.
  cNumberGenerator(Scene& gameScene, const Owner& owner, Node& field, DropRules given);

  /// How far a drop falls in a tick.
  double speed = 0.5;
  /// A drop has touched the wrong hive.
  Signal<> burst;

  int score() const { return buckets[0].score() + buckets[1].score(); }

  /// Starts two drops above the field, one on each side.
  void generateNumbers();
  /// One tick: every drop falls a step, and is judged if it touches a hive.
  void dropNumbers();

  /// The arrow rides on the oldest drop and points at that drop's hive.
  void addArrow();
  void removeArrow() { arrow.remove(); }

  /// Takes away the hives, the drops and the arrow.
  void clear();

 private:
  void makeSpareDrop();
  cNumber& startDrop(const Rect& starts);
  void checkCollision(cNumber& drop);
  void splash(Point at);
  void aimArrow();

  Scene& scene;
  const Owner& life;
  Node& container;
  DropRules rules;
  CardDrag<cNumber> drag;
  std::array<cBeehive, 2> buckets;
  std::array<Clip, 2> dropBreak;
  /// The drops in play, oldest first, and the hidden ones that wait to be used again.
  std::vector<cNumber*> numberObjects;
  std::deque<cNumber*> reserveObjects;
  cArrow arrow;
};

}  // namespace pebblewick

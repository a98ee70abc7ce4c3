// Catch the Shape Fish: drag the four fish of the asked shape into the net, one shape a level.
// Nothing can be lost. The first play opens with a level in which any fish will do.
#pragma once

#include "Instruction.h"
#include "ShapeFish.h"
#include "kit/frame/GameFrame.h"
#include "kit/play/Demonstration.h"

namespace pebblewick::shapes1 {

class cMain : public GameFrame {
 public:
  explicit cMain(const Launch& launch);

  void init() override;

 private:
  enum class Tutorial { DemonstrationDue, GuidedCatchDue, GuidedCatch, Over };
  enum class Mark { None, Tick, Cross };

  void loadItems();
  void listen();
  void addFish();
  void setText();

  void onTick();
  void onDown(const PointerEvent& press);
  void onUp(const PointerEvent& release);
  void onClick(Point at);
  void onSwipe();
  bool inputOn() const;
  ShapeFish* fishHitBy(const PointerEvent& event) const;
  ShapeFish& letGo();
  void judgeCatch();
  void showOnNet(Mark mark);

  void nextLevel();
  void clearAndProceed();
  void gameOver();

  void demonstrate();
  void guideCatch();
  ShapeFish& leftmostFish() const;

  /// Its place in the list of levels.
  std::size_t level = 0;
  bool levelDone = false;
  /// The catches of this level.
  int score = 0;
  Tutorial tutMode = Tutorial::Over;
  /// Back to front.
  std::vector<ShapeFish*> fish;
  /// The fish that the child or the demonstration holds, or that has just been dropped in the net.
  ShapeFish* draggedObj = nullptr;
  /// Whether a fish has been judged since the last press. What is left of that stroke neither
  /// wipes the mark off the net nor counts as a swipe.
  bool strokeJudged = false;

  Node container;
  Clip backGround{scene, "cBackg"};
  /// Holds the caught fish, beneath the net.
  Node haul;
  Clip fishNet{scene, "cNet"};
  Instruction textF{scene};
  Clip nextBtn{scene, "cNext"};
  cHand mouseHand{scene, "cMouseHand"};
  cArrow arrow{scene};
};

}  // namespace pebblewick::shapes1

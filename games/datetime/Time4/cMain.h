// Set the Clock: drag the hour hand to the hour that is asked, then tap the test button.
#pragma once

#include "kit/clock/ClockQuestions.h"

namespace pebblewick::time4 {

class cMain : public ClockQuestions {
 public:
  explicit cMain(const Launch& launch);

 private:
  void loadItems() override;
  void setUpQuestion() override;
  void onArrival() override { audioBtn.playMusic(); }

  void onMove(Point pointer);
  void onUp();

  void addTutorial() override;
  void putHandOnTip();
  void moveHandToTest();
  void onFinishTut();

  bool dragging = false;
  Node& clock = game.child("clock");
  Node& test = game.child("test");
  TextField qTxt{scene, kHeading, anchor::kTop};
};

}  // namespace pebblewick::time4

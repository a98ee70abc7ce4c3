// Right on Time: the clock runs a minute a second, and must be stopped exactly at the asked hour.
#pragma once

#include "kit/clock/ClockQuestions.h"

namespace pebblewick::time5 {

class cMain : public ClockQuestions {
 public:
  explicit cMain(const Launch& launch);

 private:
  void loadItems() override;
  void setUpQuestion() override;
  void onArrival() override { timer.start(); }
  void addTutorial() override;

  void onTick();
  void onAnswerClick();
  void showTime();
  int askedTime() const { return answer * dial::kMinutesPerHour; }

  /// What the clock shows, in minutes since twelve.
  int time = 0;
  Node& minuteHand = game.child("minuteHand");
  Node& test = game.child("test");
  TextField qTxt{scene, kHeading, anchor::kTop};
};

}  // namespace pebblewick::time5

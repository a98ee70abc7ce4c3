/*
 * Runs a clock that the child must stop at the asked hour. A question sets the start time, the
 * timer begins when the question has arrived, and each tick adds a minute and redraws the hands. A
 * tap on the test button and a clock that has run past the hour end in the same judgement.
 */
#include "cMain.h"

#include "kit/play/Words.h"

namespace pebblewick::time5 {
namespace {

constexpr Point kQuestion{136.5, -44.35};

/// The clock starts at one of this many minutes, from the earliest on, of the hour before.
constexpr int kStartMinutes = 5;
constexpr int kEarliestStart = 45;

}  // namespace

cMain::cMain(const Launch& launch)
    : ClockQuestions(launch, {.title = "Right on Time", .record = "stoppingTimeG1"}) {}

void cMain::loadItems() {
  game.add(qTxt, kQuestion);
  game.add(audioBtn).music = scene.sound("cStop");
  timer.every(1000ms, [this] { onTick(); });
  takeAnswers(test, [this] { onAnswerClick(); });
}

void cMain::setUpQuestion() {
  qTxt.setText("Stop the Clock at\n" + dial::oClock(answer));
  audioBtn.align(anchor::kTop, {qTxt.x, qTxt.bounds().bottom() + 5});
  audioBtn.nextAudio = hourVoice();
  audioBtn.playMusic();
  // For answer 3 this is 180 - 60 + 45 plus 0 to 4, so 165 to 169: the clock starts between 2:45
  // and 2:49.
  time = askedTime() - dial::kMinutesPerHour + kEarliestStart + random.below(kStartMinutes);
  showTime();
}

void cMain::onTick() {
  ++time;
  showTime();
  // The asked minute itself lasts a full tick. For three o'clock, 180 can still be stopped, while
  // 181 is judged at once and counts as wrong.
  if (time > askedTime()) onAnswerClick();
}

void cMain::onAnswerClick() {
  timer.reset();
  scene.log(clockReading(time));
  judge(time == askedTime(), test);
}

void cMain::showTime() {
  minuteHand.rotation = time * dial::kDegreesPerMinute;
  // The hour hand creeps along with the minutes: at 180 it stands at 90 degrees, while the minute
  // hand has made three full turns.
  hourHand.rotation = time * dial::kDegreesPerHour / dial::kMinutesPerHour;
}

void cMain::addTutorial() { game.add(hand, {test.x, test.y - test.height() / 2}); }

}  // namespace pebblewick::time5

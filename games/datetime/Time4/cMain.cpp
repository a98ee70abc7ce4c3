/*
 * Lets the child turn the hour hand and judges the hour nearest to it when the test button is
 * tapped. A press on the hand starts a drag, moves on the stage turn it, and the release snaps it
 * to a whole hour. The tutorial blocks dragging, turns the hand by animation, then moves the
 * pointing hand to the test button and slides the question out.
 */
#include "cMain.h"

#include <utility>

namespace pebblewick::time4 {
namespace {

constexpr Point kQuestion{0, 122.65};

constexpr Duration kDemonstratedTurn = 5s;
constexpr double kHandScaleOnClock = 0.3;
constexpr double kHandScaleOnPanel = 0.5;

}  // namespace

cMain::cMain(const Launch& launch)
    : ClockQuestions(launch, {.title = "Set the Clock",
                              .record = "settingTimeG1",
                              .returnsFromLeft = true,
                              .backHidesWhileSliding = true,
                              .lastRightVoice = true,
                              .lastWrongVoice = true}) {}

void cMain::loadItems() {
  game.add(qTxt, kQuestion);
  game.add(audioBtn).music = scene.sound("cSet");
  takeAnswers(test, [this] { judge(dial::nearestHour(hourHand.rotation) == answer, test); });

  hourHand.cursor = Cursor::Button;
  hourHand.on(Pointer::Press, scene, [this] { dragging = !tutorialMode; });
  // Listening on the stage keeps the drag going when the pointer slips off the thin hand.
  stage.on(Pointer::Move, scene, [this](const PointerEvent& event) { onMove(event.at); });
  stage.on(Pointer::Release, scene, [this] { onUp(); });
}

void cMain::setUpQuestion() {
  hourHand.rotation = 0;
  qTxt.setText("Set the Clock to " + dial::oClock(answer));
  // The button is placed by the text's size, so the text must be set first.
  audioBtn.placeBeside(qTxt, audioBtn.width() / 2);
  audioBtn.nextAudio = hourVoice();
}

void cMain::onMove(Point pointer) {
  // A pointer straight to the right of the pivot has direction 0 and gives rotation 90, which is
  // three o'clock.
  if (!dragging) return;
  // Directions count from three o'clock, and the hand's rotation from twelve.
  hourHand.rotation = (clock.fromStage(pointer) - hourHand.position()).direction() + 90;
}

void cMain::onUp() {
  // The stage reports releases that ended no drag as well; those must not snap the hand, least of
  // all while the tutorial is turning it.
  if (!std::exchange(dragging, false)) return;
  // A hand left at 95 degrees is nearest to hour 3 and goes back to 90.
  hourHand.rotation = dial::nearestHour(hourHand.rotation) * dial::kDegreesPerHour;
}

void cMain::addTutorial() {
  tutorialMode = true;
  game.add(hand).setScale(kHandScaleOnClock);
  putHandOnTip();
  animate(play, kDemonstratedTurn, Ease::StrongInOut)
      .to(hourHand.rotation, answer * dial::kDegreesPerHour)
      .onChange([this] { putHandOnTip(); })
      .then([this] { moveHandToTest(); });
}

void cMain::putHandOnTip() {
  // The point is taken in the hour hand's own coordinates, so it follows the rotation; it then
  // passes through the stage into those of game.
  hand.moveTo(game.fromStage(hourHand.toStage(game.child("indic").position())));
}

void cMain::moveHandToTest() {
  backBtn.visible = false;
  hand.setScale(kHandScaleOnPanel);
  hand.glideTo(play, test.position()).then([this] { onFinishTut(); });
}

// Shows the tick and plays the jingle directly, without going through judge, and gives dragging
// back to the child.
void cMain::onFinishTut() {
  tutorialMode = false;
  hand.remove();
  marks.showTick(test.position());
  feedback.rightJingle();
  slideOut();
}

}  // namespace pebblewick::time4

/*
 * Shows an hour on the clock and offers four tiles, one of which names it. For each question
 * setUpQuestion turns the hand to the answer and deals the choices, which the tap handlers and the
 * tutorial compare with that answer.
 */
#include "cMain.h"

namespace pebblewick::time3 {

cMain::cMain(const Launch& launch)
    : ClockQuestions(launch, {.title = "What is the Time ?",
                              .record = "tellingTimeG1",
                              .panelY = 200,
                              .lastWrongVoice = true}) {}

void cMain::loadItems() {
  add(audioBtn).placeBeside(titleTxt, 0);
  audioBtn.music = scene.sound("cAudio");
  audioBtn.playMusic();
  for (int i = 0; i < kTiles; ++i) {
    // The handler reads choices and answer at the moment of the tap, so it need not be registered
    // again for a new question.
    takeAnswers(tile(i), [this, i] { judge(choices.at(i) == answer, tile(i)); });
  }
}

void cMain::setUpQuestion() {
  hourHand.rotation = answer * dial::kDegreesPerHour;
  choices = drawChoices(random, answer);
  for (int i = 0; i < kTiles; ++i) tile(i).textField("num").setText(dial::oClock(choices.at(i)));
}

void cMain::addTutorial() {
  hand.pointing = Pointing::Target;
  for (int i = 0; i < kTiles; ++i) {
    // The choices are all different, so just one tile gets the hand.
    if (choices.at(i) == answer) game.add(hand, tile(i).position());
  }
}

}  // namespace pebblewick::time3

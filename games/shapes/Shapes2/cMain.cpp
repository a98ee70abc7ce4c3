/*
 * Plays one round per solid from setupEnv to goToNext, which is reached either by the fifth tick
 * mark or by the last frame of the clock. goToNext stops the timer and drops the set's tap
 * handlers, so the count it adds to the total is final; the next button then clears the shelves
 * and starts another set or ends the game. Objects and marks are made once and used again, so
 * their handlers are attached anew for each set.
 */
#include "cMain.h"

#include "kit/play/Words.h"

namespace pebblewick::shapes2 {
namespace {

constexpr int kFullScore = kSolids.size() * kObjectsPerSolid;
constexpr int kTicksPerStep = 100;
constexpr Point kNextButton{600, 200};

Point centreOfCell(int cell) {
  constexpr int kColumns = 5;
  // Cells run row by row: cell 7 is row 1, column 2, with its centre at 320, 230.
  const int row = cell / kColumns;
  return {70.0 + 125 * (cell % kColumns), 120.0 + 110 * row};
}

}  // namespace

cMain::cMain(const Launch& launch)
    : GameFrame(launch, {.record = "identify3dShapes", .speaker = cAudioComp::Form::cAudio}) {
  audioBtn.jinglesOnVoiceChannel = true;
  for (const Solid& solid : kSolids) {
    for (const std::string_view symbol : solid.objects) objects.try_emplace(symbol, scene, symbol);
  }
  for (int i = 0; i < kObjectsPerSet; ++i) {
    // The marks follow the order of Set::objects, whose first five are right.
    marks.emplace_back(scene, i < kObjectsPerSolid ? "cRight" : "cWrong");
  }
}

void cMain::init() {
  stage.add(gameContainer);
  gameContainer.add(background, centre());
  gameContainer.add(colorText).align(anchor::kTop, {centre().x, 2});
  gameContainer.add(timerText).align(anchor::kTop, {centre().x, 40});
  gameContainer.add(audioBtn);
  gameContainer.add(score).align(anchor::kTopLeft, {5, 5});
  gameContainer.add(shelves);
  addBackButton(gameContainer);

  nextBtn.onTap(play, [this] { onNext(); });
  timer.pace = Timer::Pace::Frame;
  timer.every(7ms, [this] { onTick(); });
  setupEnv();
}

void cMain::setupEnv() {
  const int asked = levels.draw(random);
  const Set set = drawSet(random, asked);
  scene.log(joined(set.sentArray));
  setupText(kSolids[asked]);
  layOut(set);
  setRightIndex(0);
  timerText.gotoAndStop(1);
  timer.reset();
  timer.start();
  audioBtn.playMusic();
}

void cMain::setupText(const Solid& solid) {
  colorText.textField("colorText").setText(solid.instruction);
  audioBtn.moveTo({colorText.bounds().right() + audioBtn.width(), colorText.y + 5});
  audioBtn.music = scene.sound(solid.voice);
}

void cMain::layOut(const Set& set) {
  Deck slots(numbersFrom(0, kObjectsPerSet - 1));
  for (int i = 0; i < kObjectsPerSet; ++i) {
    // Each slot is drawn once, so no two objects share a cell, and the right ones cannot be told
    // by their place.
    Clip& object = shelves.add(objects.at(set.objects[i]), centreOfCell(slots.draw(random)));
    Clip& mark = marks[i];
    const bool right = i < kObjectsPerSolid;
    object.onTap(setPlay, [this, &object, &mark, right] { onClick(object, mark, right); });
    mark.onTap(setPlay, [this, &mark, right] { onSymClick(mark, right); });
  }
}

void cMain::onClick(const Clip& object, Clip& mark, bool right) {
  // An object whose mark is showing is done with; otherwise a second tap would count a right one
  // twice.
  if (mark.onStage()) return;
  shelves.add(mark, object.position());
  if (!right) {
    audioBtn.playWrong();
    return feedback.wrongVoice();
  }
  setRightIndex(rightIndex + 1);
  audioBtn.playRight();
  feedback.rightVoice();
  if (rightIndex == kObjectsPerSolid) goToNext();
}

void cMain::onSymClick(Clip& mark, bool right) {
  mark.remove();
  // Removing a tick makes its object tappable again, so its point has to go too.
  if (right) setRightIndex(rightIndex - 1);
}

void cMain::setRightIndex(int ticks) {
  rightIndex = ticks;
  score.textField("score").setText(ticks);
}

void cMain::onTick() {
  if (timer.count() % kTicksPerStep != 0) return;
  timerText.gotoAndStop(timerText.currentFrame() + 1);
  // The clip starts on frame 1, so one of 11 frames would give ten steps of kTicksPerStep ticks.
  if (timerText.currentFrame() == timerText.totalFrames()) goToNext();
}

void cMain::goToNext() {
  timer.stop();
  setPlay.clear();
  total += rightIndex;
  gameContainer.add(nextBtn, kNextButton);
}

void cMain::onNext() {
  nextBtn.remove();
  shelves.removeChildren();
  levels.empty() ? gameOver() : setupEnv();
}

void cMain::gameOver() {
  const Ending ending = total == kFullScore ? Ending::AllFound : Ending::SomeMissed;
  if (ending == Ending::AllFound) feedback.endPraise();
  // The text repeats kFullScore and has to change along with it.
  showEndPanel(stage, {.frame = ending}).showScores(total, keepBest(total).toBeat(), " out of 25");
}

}  // namespace pebblewick::shapes2

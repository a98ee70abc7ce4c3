/*
 * Moves a row of pictures along a belt to be weighed one by one. A frame timer drives the belt,
 * the falls and the fading of the answer; playing() follows that timer, so a pause also blocks
 * picking up and answering. A picture goes from the belt to the hand and then to the pan, where
 * the dial's signal opens the keypad. It leaves objects when it is weighed correctly or falls, and
 * the game ends when none is left or the bees are gone.
 */
#include "cMain.h"

#include <utility>

namespace pebblewick::measure2 {
namespace {

constexpr TextFormat kText{.size = 22, .color = 0x333333, .bold = false};
constexpr double kBeltLeftEnd = -300;
constexpr double kGapOnBelt = 10;

constexpr int kPointsPerSpeedUp = 5;
constexpr double kSpeedUp = 0.1;
constexpr double kFallSpeed = 5;

}  // namespace

cMain::cMain(const Launch& launch)
    : GameFrame(launch, {.record = "massMeasure", .designSize = {640, 600}}),
      heading(scene, kText, anchor::kTop, "Measurement of Mass"),
      scoreText(scene, kText) {}

void cMain::init() {
  addBackdrop("cBG");
  add(heading, {centre().x, 9});
  playPanel.setScale(0.7);
  add(playPanel, centre()).onTap(play, [this] { loadItems(); });
}

void cMain::loadItems() {
  playPanel.remove();
  add(scoreText, {5, 9});
  add(dial, {centre().x - 150, 300});
  dial.answerActivate.connect(play, [this] { showAnswerField(); });
  add(keyPad, {centre().x + 150, 200}).visible = false;
  add(belt).align(anchor::kBottomLeft, {kBeltLeftEnd, gameHeight});
  add(pauseBtn, {gameWidth - pauseBtn.width() / 2 - 5, belt.y});
  // The row is laid out from belt.y, so the belt must already be in place.
  lineUpObjects();
  add(answerBox, {centre().x, dial.y + dial.height() / 2 + answerBox.height() / 2 - 50});
  addBackButton(*this);
  backBtn.visible = false;
  tries.addBees();
  firstPlay() ? startTutorial() : startRoller();
}

void cMain::lineUpObjects() {
  std::vector symbols(kPictures.begin(), kPictures.end());
  for (const int mass : kMasses) {
    // There are as many masses as pictures, and each picture is taken from symbols once, so none
    // repeats in the row.
    cObject& object = add(scene.make<cObject>(random.takeFrom(symbols), mass));
    object.name = "object" + std::to_string(objects.size());
    // Each picture goes to the left of the one before it. If that one's left edge is at 40 and the
    // new one is 60 wide, its centre comes to 40 - 10 - 30 = 0.
    object.x = objects.empty() ? object.width()
                               : objects.back()->bounds().x - kGapOnBelt - object.width() / 2;
    object.y = belt.y - object.height() / 2;
    objects.push_back(&object);
  }
}

// Connects the child's input and starts the clock. On a first play this waits until the
// demonstration is over, so nothing moves or reacts before then.
void cMain::startRoller() {
  backBtn.visible = true;
  for (cObject* object : objects) {
    object->cursor = Cursor::Button;
    object->on(Pointer::Press, play, [this, object] { onDown(*object); });
  }
  stage.on(Pointer::Release, play, [this](const PointerEvent& release) {
    // A picture stays in the hand when the app goes to the background.
    if (!release.lost) onUp();
  });
  keyPad.onDigit(play, [this](char digit) { onAnswerChange(digit); });
  keyPad.child("clear").onTap(play, [this] { answerBox.kg.setText(""); });
  pauseBtn.onTap(play, [this] { onPause(); });
  timer.pace = Timer::Pace::Frame;
  timer.every(25ms, [this] { onTick(); });
  timer.start();
}

void cMain::onPause() {
  const bool pausing = timer.running();
  pausing ? timer.stop() : timer.start();
  pauseBtn.gotoAndStop(pausing ? "paused" : "running");
  pauseBtn.textField("pause").setText(pausing ? "Play" : "Pause");
}

void cMain::onTick() {
  carryObjects();
  // A fall in carryObjects may have taken the last bee and ended the game, so the end must not be
  // announced a second time.
  if (playEnded()) return;
  if (objects.empty()) return gameOver(Ending::NoneLeft);
  belt.run(timer.count());
  lowerFallingObjects();
  answerBox.tick();
}

void cMain::carryObjects() {
  const double beltEnd = belt.bounds().right();
  // The loop runs over a copy because letFall erases from objects.
  for (cObject* object : std::vector(objects)) {
    if (object == draggedObj || object == objectOnScale) continue;
    object->x += belt.rollerSpeed;
    if (object->x > beltEnd) letFall(*object);
    // When several pictures pass the end in one tick, the first fall may end the game; the others
    // must not cost bees after that.
    if (playEnded()) return;
  }
}

void cMain::lowerFallingObjects() {
  for (cObject* object : fallingObjects) {
    object->y += kFallSpeed;
    object->visible = object->bounds().y < gameHeight;
  }
  // This drops the pointer from the list once the picture's top edge has passed the bottom of the
  // game.
  std::erase_if(fallingObjects, [](const cObject* object) { return !object->visible; });
}

void cMain::letFall(cObject& object) {
  object.name = "falling";
  object.pointing = Pointing::Ignored;
  // Leaving objects first stops the belt from carrying the picture on and from letting it fall
  // again.
  std::erase(objects, &object);
  fallingObjects.push_back(&object);
  loseLife();
}

void cMain::onDown(cObject& object) {
  // One picture at a time: a second cannot be taken while another is held or still on the scale.
  if (!playing() || objectOnScale || draggedObj) return;
  answerBox.hide();
  draggedObj = &object;
  stage.startDrag(play, object, Grip::OriginOnceMoved);
}

void cMain::onUp() {
  if (!draggedObj) return;
  stage.stopDrag();
  // The hand is emptied before the picture is dealt with, so it is no longer held when it falls or
  // is weighed.
  cObject& object = *std::exchange(draggedObj, nullptr);
  // A picture let go anywhere off the scale falls and costs a bee, even above the belt.
  if (!object.overlaps(dial)) return letFall(object);
  dial.right.visible = false;
  weigh(object);
}

void cMain::weigh(cObject& object) {
  // pan() gives the place for the lower edge, and a picture is placed by its centre, hence half
  // its height.
  object.moveTo(dial.pan() - Point{0, object.height() / 2});
  objectOnScale = &object;
  dial.react(object.massKg);
}

void cMain::showAnswerField() {
  keyPad.visible = true;
  answerBox.showEmpty();
}

/// Every mass has one digit, so the first one decides.
void cMain::onAnswerChange(char digit) {
  // This relies on objectOnScale being set, which holds while the keypad shows: it appears once
  // the dial has come to rest, and resetScale hides it.
  if (!playing()) return;
  answerBox.kg.setText(std::string{digit});
  answerBox.kg.text() == std::to_string(objectOnScale->massKg) ? playRight() : playWrong();
}

void cMain::playRight() {
  answerBox.wrong.visible = false;
  scoreText.show(++score);
  // The belt gains speed at 5, 10, 15 points and so on: from 0.53 to 0.63 pixels a tick at the
  // fifth.
  if (score % kPointsPerSpeedUp == 0) belt.rollerSpeed += kSpeedUp;
  answerBox.startFade();
  feedback.rightJingle();
  dial.right.visible = true;
  resetScale();
  if (objects.empty()) gameOver(Ending::NoneLeft);
}

// The picture stays on the pan and the keypad stays open, so the child may try again as long as
// bees are left.
void cMain::playWrong() {
  loseLife();
  answerBox.kg.setText("");
  answerBox.wrong.visible = true;
  feedback.wrongJingle();
}

void cMain::resetScale() {
  keyPad.visible = false;
  dial.reset();
  objectOnScale->remove();
  // The picture stayed in objects while it was on the pan. It is erased here as the pointer is
  // cleared, which also lets the next one be picked up.
  std::erase(objects, std::exchange(objectOnScale, nullptr));
}

void cMain::loseLife() {
  tries.fly();
  if (tries.allGone()) gameOver(Ending::LivesOut);
}

void cMain::gameOver(Ending ending) {
  backBtn.remove();
  showEndPanel(stage, {.frame = ending, .mist = true}, score);
}

void cMain::startTutorial() {
  cObject& first = *objects.front();
  add(hand, first.position()).carry(tutorial, first, dial.pan()).then([this, &first] {
    stage.add(hand, toStage(hand.position()));
    weigh(first);
  });
  // The signal also reaches showAnswerField, connected in loadItems, so the keypad opens as it
  // does in play.
  dial.answerActivate.connect(tutorial, [this] { demonstrateAnswer(); });
}

/// The picture that the hand weighs is not scored.
void cMain::demonstrateAnswer() {
  const std::string mass = std::to_string(objectOnScale->massKg);
  hand.glideTo(tutorial, keyPad.key(mass.front()).toStage({})).then([this, mass] {
    answerBox.kg.setText(mass);
    feedback.rightJingle();
    dial.right.visible = true;
    hand.remove();
    after(tutorial, 2s, [this] {
      // Closing this owner ends the connection to demonstrateAnswer; otherwise the child's own
      // weighings would start it again.
      tutorial.close();
      resetScale();
      answerBox.hide();
      startRoller();
    });
  });
}

}  // namespace pebblewick::measure2

/*
 * Runs the levels of a drag and drop game on one timer and a few flags. Presses and releases pick
 * up and drop the fish; whether one has reached the net is decided in the tick, which hands it to
 * judgeCatch. Four catches end a level, after which the next button or a swipe frees the whole
 * shoal for the next one. The first play starts in the tutorial level, where tutMode leads from a
 * demonstration through one guided catch to free play, and stopping and starting the timer is part
 * of those steps.
 */
#include "cMain.h"

#include <utility>

namespace pebblewick::shapes1 {
namespace {

using enum FlatShape;

struct Level {
  std::string_view instruction;
  std::string_view keyWord;
  std::string_view voice;
  /// Without one, any fish is right.
  std::optional<FlatShape> shape;
};

constexpr std::size_t kTutorialLevel = 0;
constexpr std::array<Level, 5> kLevels{{
    {"Drag any fish into the net", "any", "cAudio5", std::nullopt},
    {"Drag all Triangular shaped fish into the net", "Triangular", "cAudio1", Triangle},
    {"Drag all Rectangular shaped fish into the net", "Rectangular", "cAudio2", Rectangle},
    {"Drag all Circular shaped fish into the net", "Circular", "cAudio3", Circle},
    {"Drag all Square shaped fish into the net", "Square", "cAudio4", Square},
}};

// Each shape needs at least kCatchesPerLevel fish here, or its level could not be finished; there
// are four of each.
constexpr std::array<ShapeFish::Kind, 16> kShoal{{
    {"cCircleFish", Circle},
    {"cCircleFish1", Circle},
    {"cCircleFish", Circle},
    {"cCircleFish1", Circle},
    {"cRectangleFish", Rectangle, 0.6},
    {"cRectangleFish1", Rectangle, 0.6},
    {"cRectangleFish", Rectangle, 0.6},
    {"cRectangleFish1", Rectangle, 0.6},
    {"cSquareFish1", Square},
    {"cSquareFish", Square},
    {"cSquareFish1", Square},
    {"cSquareFish", Square},
    {"cTriangleFish1", Triangle},
    {"cTriangleFish", Triangle},
    {"cTriangleFish", Triangle},
    {"cTriangleFish1", Triangle},
}};

constexpr int kCatchesPerLevel = 4;
constexpr int kTicksToTutorialStep = 50;
constexpr Point kInstruction{270, 28};
constexpr double kSpeakerGap = 2;
constexpr double kLevelDoneBrightness = -0.5;

}  // namespace

cMain::cMain(const Launch& launch)
    : GameFrame(
          launch,
          {.record = "fish", .speaker = cAudioComp::Form::cAudio, .timerRunsInBackground = true}) {}

void cMain::init() {
  if (record.get("tutDone") != 0) {
    level = kTutorialLevel + 1;
  } else {
    tutMode = Tutorial::DemonstrationDue;
  }
  loadItems();
  listen();
  addFish();
  audioBtn.playBgMusic();
  audioBtn.playBackMusic();
  timer.pace = Timer::Pace::Frame;
  timer.every(10ms, [this] { onTick(); });
  timer.start();
}

void cMain::loadItems() {
  add(container);
  container.add(backGround, centre());
  container.add(haul);
  container.add(fishNet, {gameWidth - fishNet.width() / 2, centre().y});
  container.add(textF, kInstruction);
  container.add(audioBtn);
  audioBtn.bgMusic = {scene.sound("cBubbles"), 0.5};
  audioBtn.backMusic = {scene.sound("cAudio6"), 0.3};
  addBackButton(container);
  nextBtn.name = "next";
  for (const ShapeFish::Kind& kind : kShoal) {
    const Point start{random.next() * gameWidth, random.next() * gameHeight};
    fish.push_back(&scene.make<ShapeFish>(kind, start));
  }
}

void cMain::listen() {
  stage.on(Pointer::Press, play, [this](const PointerEvent& press) { onDown(press); });
  stage.on(Pointer::Release, play, [this](const PointerEvent& release) { onUp(release); });
  stage.on(Pointer::Tap, play, [this](const PointerEvent& tap) { onClick(tap.at); });
  stage.on(Pointer::Swipe, play, [this] { onSwipe(); });
  nextBtn.onTap(play, [this] { clearAndProceed(); });
}

void cMain::addFish() {
  setText();
  // The asked fish swim in front, where a press finds them first.
  std::stable_partition(fish.begin(), fish.end(),
                        [&](auto* one) { return one->shape != kLevels[level].shape; });
  // Adding a fish to the container also takes a caught one back out of the haul, and adding them
  // in list order makes the last fish the front one.
  for (ShapeFish* one : fish) container.add(*one).setFree();
}

void cMain::setText() {
  textF.show(kLevels[level].instruction, kLevels[level].keyWord);
  audioBtn.placeBeside(textF, kSpeakerGap);
  audioBtn.music = scene.sound(kLevels[level].voice);
  audioBtn.playMusic();
}

void cMain::onTick() {
  if (timer.count() >= kTicksToTutorialStep) {
    if (tutMode == Tutorial::DemonstrationDue) return demonstrate();
    if (tutMode == Tutorial::GuidedCatchDue) return guideCatch();
  }
  for (ShapeFish* one : fish) {
    if (one->caught()) continue;
    one->swim(timer.count());
    // Outside the guided catch the timer runs during a drag, so a fish is judged as soon as it
    // touches the net, with the finger still down.
    if (one->dragged && one->overlaps(fishNet)) return judgeCatch();
  }
}

bool cMain::inputOn() const {
  // Input is off while the tutorial waits or demonstrates, and between the fourth catch and the
  // next level.
  return !levelDone && (tutMode == Tutorial::GuidedCatch || tutMode == Tutorial::Over);
}

ShapeFish* cMain::fishHitBy(const PointerEvent& event) const {
  const auto hit =
      std::ranges::find_if(fish, [&](auto* one) { return one->contains(event.target); });
  return hit == fish.end() ? nullptr : *hit;
}

void cMain::onDown(const PointerEvent& press) {
  // This comes before the input check, since a fresh press after the level is done must allow a
  // swipe to go on.
  strokeJudged = false;
  // A held fish may still be waiting for its judgement, and a second press must not replace it.
  if (!inputOn() || draggedObj) return;

  ShapeFish* found = fishHitBy(press);
  // A press that misses every body may still land in a fish's bounding box; the search runs from
  // the front fish backwards.
  for (auto one = fish.rbegin(); !found && one != fish.rend(); ++one) {
    if ((*one)->stageBounds().contains(press.at)) found = *one;
  }
  if (!found || found->caught()) return;
  showOnNet(Mark::None);
  draggedObj = found;
  found->dragged = true;
  // Half the size on every side keeps the whole fish on the stage: one 80 wide may have its origin
  // from 40 to gameWidth - 40.
  const Point half{found->width() / 2, found->height() / 2};
  stage.startDrag(play, *found, Grip::Origin,
                  Rect::spanning(half.x, half.y, gameWidth - half.x, gameHeight - half.y));
}

void cMain::onUp(const PointerEvent& release) {
  if (!inputOn()) return;
  if (draggedObj && draggedObj->overlaps(fishNet)) {
    // It stays held for the next tick to judge; in the guided catch the timer is standing.
    stage.stopDrag();
    timer.start();
    return;
  }
  if (draggedObj) {
    const ShapeFish& dropped = letGo();
    if (tutMode == Tutorial::GuidedCatch) arrow.aim(dropped.position(), fishNet.position());
  }
  if (!strokeJudged && fishHitBy(release)) showOnNet(Mark::None);
}

void cMain::onClick(Point at) {
  if (!inputOn()) return;
  for (ShapeFish* one : fish) one->startle(at, timer.count());
}

void cMain::onSwipe() {
  if (levelDone && !strokeJudged) clearAndProceed();
}

ShapeFish& cMain::letGo() {
  stage.stopDrag();
  draggedObj->swimPosition = cVector2D::of(stage.pointer());
  draggedObj->dragged = false;
  return *std::exchange(draggedObj, nullptr);
}

void cMain::judgeCatch() {
  if (tutMode == Tutorial::GuidedCatch) {
    tutMode = Tutorial::Over;
    arrow.remove();
  }
  strokeJudged = true;
  ShapeFish& brought = letGo();
  // A wrong fish stays in the water, and as letGo has cleared its dragged flag, the next tick does
  // not judge it again.
  if (level != kTutorialLevel && brought.shape != kLevels[level].shape) {
    showOnNet(Mark::Cross);
    return feedback.wrong();
  }
  showOnNet(Mark::Tick);
  level == kTutorialLevel ? feedback.rightJingle() : feedback.right();
  haul.add(brought).lieIn(fishNet.position());
  if (++score == kCatchesPerLevel) nextLevel();
}

void cMain::showOnNet(Mark mark) {
  fishNet.child("right").visible = mark == Mark::Tick;
  fishNet.child("wrong").visible = mark == Mark::Cross;
}

void cMain::nextLevel() {
  levelDone = true;
  score = 0;
  backGround.brightness = kLevelDoneBrightness;
  add(nextBtn, {gameWidth - nextBtn.width(), centre().y});
  audioBtn.pointing = Pointing::Ignored;
  // Saved only when the tutorial level is finished, so breaking off earlier brings it back next
  // time.
  if (level == kTutorialLevel) record.put("tutDone", 1);
}

void cMain::clearAndProceed() {
  stage.stopEvent();
  levelDone = false;
  backGround.brightness = 0;
  nextBtn.remove();
  if (++level == kLevels.size()) return gameOver();
  showOnNet(Mark::None);
  audioBtn.pointing = Pointing::Target;
  addFish();
}

void cMain::gameOver() {
  audioBtn.fallSilent();
  // The background goes with the container, so it is added again on its own to stand behind the
  // end panel.
  container.remove();
  add(backGround);
  feedback.endPraise();
  showEndPanel(stage, {});
}

void cMain::demonstrate() {
  timer.reset();
  draggedObj = &leftmostFish();
  draggedObj->dragged = true;
  draggedObj->bringToFront();
  container.add(mouseHand, draggedObj->position());
  // The hand leaves the fish held at the net, so once the timer runs again the tick judges it like
  // any other catch, and it counts as the first of the four.
  mouseHand.carry(play, *draggedObj, fishNet.position(), 2s).then([this] {
    mouseHand.remove();
    tutMode = Tutorial::GuidedCatchDue;
    timer.start();
  });
}

void cMain::guideCatch() {
  // With the timer standing the fish do not swim, and it takes a release over the net to start it
  // again.
  timer.reset();
  tutMode = Tutorial::GuidedCatch;
  container.add(arrow).aim(leftmostFish().position(), fishNet.position());
  // The fish now stand for as long as the child likes, so none may cover the way out.
  backBtn.bringToFront();
}

ShapeFish& cMain::leftmostFish() const { return **std::ranges::min_element(fish, {}, &Node::x); }

}  // namespace pebblewick::shapes1

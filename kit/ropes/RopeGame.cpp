/*
 * Runs play from one 30 ms tick and from pointer events. The tick steps the clock, then the pond.
 * Pointer moves drag an unseen probe over the ropes, and the value of a rope it meets is compared
 * with the front of a sorted queue. A right cut drops food into the pond and a wrong one costs a
 * fish. When the pond reports the question's food eaten, the ropes are reset and the next question
 * is drawn.
 */
#include "kit/ropes/RopeGame.h"

#include <utility>

#include "kit/play/Words.h"
#include "kit/widgets/fitLabel.h"

namespace pebblewick {
namespace {

constexpr TextFormat kSentence{.size = 20, .color = kBlack};
constexpr TextFormat kOnWater{.size = 20, .color = kWhite};
constexpr TextFormat kReadOut{.size = 15, .color = 0x009999};
constexpr double kScoreY = 202;
constexpr double kScoreMargin = 5;
constexpr Point kSentenceAt{kStage.width / 2, kStage.height / 2 - 75};
constexpr double kRopeMargin = 40;
constexpr double kLabelFitStep = 5;
constexpr double kProbeScale = 0.3;

}  // namespace

RopeGame::RopeGame(const Launch& launch, const Rules& given)
    : GameFrame(launch, {.record = "fishfeed", .bestField = "highScore"}),
      rules(given),
      msg(scene, kSentence, anchor::kTop),
      scoreText(scene, kOnWater),
      highscoreText(scene, kOnWater, anchor::kTopRight, "Highscore : "),
      timerV(scene, {.seconds = given.seconds, .ticksPerStep = 30, .readOut = kReadOut}) {}

void RopeGame::init() {
  loadItems();
  makeCursor();
  decideNumbersToShow();
  pond.fed.connect(play, [this] {
    for (cRope& rope : ropes) rope.reset();
    decideNumbersToShow();
  });
  timer.every(30ms, [this] { onTick(); });
  timer.start();
}

void RopeGame::loadItems() {
  addBackdrop("cBackg");
  add(scoreText, {kScoreMargin, kScoreY});
  add(highscoreText, {kStage.width - kScoreMargin, kScoreY})
      .showBest(rules.showsBest ? storedBest() : 0);
  add(gameCont);
  gameCont.add(audioBtn);
  hangRopes();
  if (!rules.widestLabel.empty()) setAutoTextFormat();
  gameCont.add(msg, kSentenceAt + Point{0, msg.height() / 2});
  pond.stock(gameCont, *this);
  gameCont.add(timerV, {centre().x, timerV.height() / 2});
  timerV.pauseOnTap(play, timer);
  timerV.timeup.connect(play, [this] { gameOver(Ending::TimeUp); });
  addBackButton(gameCont, Corner::BottomLeft);
}

void RopeGame::hangRopes() {
  const double ropeWidth = ropes.front().width();
  Point place{ropeWidth / 2 + kRopeMargin, 0};
  for (cRope& rope : ropes) {
    gameCont.add(rope, place);
    // With ropes 60 wide and ropeWidthsApart 1, the first stands at x 70 and the second at 210.
    place.x += ropeWidth * rules.ropeWidthsApart + 2 * kRopeMargin;
  }
}

void RopeGame::setAutoTextFormat() {
  for (cRope& rope : ropes) {
    // This text only serves to set the font size; decideNumbersToShow writes the real labels over
    // it.
    rope.num.setText(rules.widestLabel);
    fitLabel(rope.num, rope.food.width(), kLabelFitStep);
  }
}

void RopeGame::makeCursor() {
  stage.add(scissor).setScale(kProbeScale);
  scissor.alpha = 0;
  scissor.pointing = Pointing::Ignored;
  stage.on(Pointer::Press, play, [this] { strokeAt = stage.pointer(); });
  stage.on(Pointer::Move, play, [this] { onMove(stage.pointer()); });
  stage.on(Pointer::Tap, play, [this] { onMove(stage.pointer()); });
}

void RopeGame::decideNumbersToShow() {
  for (cRope& rope : ropes) {
    rope.food.gotoAndStop(1 + random.below(rope.food.totalFrames()));
    rope.ropeCut = false;
  }
  question = drawQuestion();
  // The queue is empty on entry, since the last right cut of a question pops its last value.
  // Labels 7, 3, 9, 5 in descending order leave 9, 7, 5, 3.
  for (int i = 0; i < kRopes; ++i) {
    ropes.at(i).num.setText(question.labels.at(i).text);
    numbers.push_back(question.labels.at(i).value);
  }
  std::ranges::sort(numbers);
  if (!question.ascending) std::ranges::reverse(numbers);
  scene.log(joined(numbers));

  msg.setText(question.sentence);
  audioBtn.placeBeside(msg);
  audioBtn.music = scene.sound(question.voice);
  audioBtn.playMusic();
}

void RopeGame::onMove(Point at) {
  // strokeAt moves on even during a pause, so a later move does not sweep from a stale point. With
  // the pointer up, only one point is tried.
  const Point from = stage.pointerDown() ? std::exchange(strokeAt, at) : at;
  if (timerV.paused()) return;
  // The points of a brisk stroke lie well apart, so the probe visits the way between them too.
  const int steps = 1 + static_cast<int>((at - from).length() / scissor.width());
  // A move of 50 with a probe 20 wide takes 3 steps, at 2/3, 1/3 and 0 of the way back, so it ends
  // on the pointer. The first cut ends the sweep.
  for (int left = steps - 1; left >= 0; --left) {
    if (cutAt(at + (from - at) * (static_cast<double>(left) / steps))) return;
  }
}

bool RopeGame::cutAt(Point at) {
  scissor.moveTo(at);
  const auto met =
      std::ranges::find_if(ropes, [&](auto& rope) { return rope.canBeCutBy(scissor); });
  if (met == ropes.end()) return false;
  // Marking just this rope frees the one cut before it, so a wrongly cut rope can be tried again
  // after another.
  for (cRope& rope : ropes) {
    rope.wrong.visible = false;
    rope.ropeCut = &rope == &*met;
  }
  cutRope(*met, question.labels.at(met - ropes.begin()).value);
  return true;
}

void RopeGame::cutRope(cRope& rope, int value) {
  if (value == numbers.front()) {
    feedback.right();
    // Must come before snap, which changes the height and y that the drop point is worked out
    // from.
    pond.dropFood(rope);
    scoreText.show(++score);
    numbers.pop_front();
    rope.snap();
  } else {
    rope.wrong.visible = true;
    feedback.wrong();
    if (pond.loseFish()) gameOver(Ending::FishGone);
  }
}

void RopeGame::onTick() {
  timerV.onTick(timer.count());
  if (!playEnded()) pond.update();
}

void RopeGame::gameOver(Ending ending) {
  clearStageAboveGame();
  if (score > rules.praiseAbove) feedback.endPraise();
  const EndPanel::Entrance toFullSize{.toScale = 1};
  showEndPanel(*this, {.symbol = "cMsg", .frame = ending, .entrance = toFullSize}, score);
}

}  // namespace pebblewick

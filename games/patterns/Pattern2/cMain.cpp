/*
 * Shows a row of three numbers with one missing and lets the player drag one of four clouds onto
 * the gap. loadNext sets up a question, onUp judges a drop, and a right answer raises proceed, on
 * which the one-second tick loads the next question. On a first play the hand answers one question
 * itself, through the same playRight. The clock's timeup ends the game.
 */
#include "cMain.h"

namespace pebblewick::pattern2 {
namespace {

constexpr int kSeconds = 150;
constexpr int kScoreForPraise = 25;

constexpr Color kPlum = 0x7F007F;
constexpr TextFormat kInstruction{.size = 30, .color = kPlum};
constexpr TextFormat kScore{.size = 20, .color = kPlum};
constexpr double kScoreY = 82;
constexpr Size kOptionSize{100, 100};
/// Where the middle of a dragged option may go.
constexpr Rect kDragArea =
    Rect::spanning(kOptionSize.width / 2, kOptionSize.height / 2, kStage.width, kStage.height);

// Centres of three equal columns: one, three and five sixths of the stage's width.
Point placeInRow(int place) { return {kStage.width / 6 * (2 * place + 1), 190}; }
Point homeOf(int slot) { return {80.0 + 160 * slot, 340}; }

}  // namespace

// The drag is barred during the demonstration and after a right answer. playRight clears tutorial
// but sets proceed, so no cloud comes free between the two.
cMain::cMain(const Launch& launch)
    : GameFrame(
          launch,
          {.record = "seq", .bestField = "previousScore", .speaker = cAudioComp::Form::cAudioSeq}),
      drag(stage, play,
           {.grip = Grip::Origin,
            .mayPick = [this](auto&) { return !tutorial && !proceed && !timergraphic.paused(); },
            .within = [](auto&) { return kDragArea; },
            .onPick = [this](auto&) { marks.hide(); },
            .onDrop = [this](cNumbers& option) { onUp(option); }}),
      textF(scene, kInstruction, anchor::kLeft, "Drag the missing number"),
      scoreText(scene, kScore, anchor::kLeft),
      prevScoreText(scene, kScore, anchor::kCentre, "Highest Score : "),
      timergraphic(scene, {.seconds = kSeconds, .readOut = {.size = 15, .color = kPlum}}) {}

void cMain::init() {
  // The pool and the tutorial flag must both be set before loadNext, which reads them.
  numbers = drawPool(random);
  tutorial = firstPlay("tut");
  loadItems();
  timer.every(1000ms, [this] { onTick(); });
  timer.start();
  loadNext();
  audioBtn.playMusic();
}

void cMain::loadItems() {
  addBackdrop("cBackGround");
  add(textF, {5, 26});
  add(audioBtn).placeBeside(textF);
  audioBtn.music = scene.sound("cAudSeq");
  add(scoreText, {5, kScoreY});
  add(prevScoreText, {470, kScoreY}).showBest(storedBest());
  add(timergraphic, {320, 80}).setScale(0.8);
  timergraphic.pauseOnTap(play, timer);
  timergraphic.timeup.connect(play, [this] { onTimeUp(); });
  for (int place = 0; place < kRowLength; ++place) add(nums[place], placeInRow(place));
  for (cNumbers& option : options) drag.allow(add(option));
  marks.addTo(*this);
  addBackButton(*this);
}

void cMain::loadNext() {
  proceed = false;
  marks.hide();
  // The demonstration leaves its number in the pool, so it can be asked again; a real question
  // takes its number out.
  question = drawQuestion(random, tutorial ? random.pick(numbers) : random.takeFrom(numbers));
  for (int place = 0; place < kRowLength; ++place) nums[place].show(question.numberAt(place));
  // Follows the loop because show gives every place its normal look, including the one that was
  // the last gap.
  gap().becomeGap();
  for (int slot = 0; slot < kOptions; ++slot) {
    options[slot].show(question.options[slot]);
    // Undoes the size and place that playRight gave the last right option.
    options[slot].setSize(kOptionSize);
    options[slot].moveTo(homeOf(slot));
  }
  if (tutorial) demonstrate(options[question.answerSlot]);
}

void cMain::demonstrate(cNumbers& answer) {
  // The hand holds the cloud by its lower left corner; the same offset at both ends brings the
  // cloud's middle to the gap's.
  const Point corner{-answer.width() / 2, answer.height() / 2};
  backBtn.visible = false;
  answer.bringToFront();
  add(hand, answer.position() + corner);
  hand.carry(play, answer, gap().position() + corner, 2s).then([this, &answer] {
    backBtn.visible = true;
    hand.remove();
    playRight(answer);
  });
}

void cMain::onUp(cNumbers& option) {
  // Has to be read where the cloud was dropped, before it is sent home. playRight then moves a
  // right one back onto the gap.
  const bool overGap = option.touches(gap());
  drag.sendHome();
  if (overGap) option.number() == question.number ? playRight(option) : playWrong(option);
}

void cMain::playRight(cNumbers& option) {
  gap().show(question.number);
  option.moveTo(gap().position());
  option.setSize({gap().width(), gap().height()});
  // Ends the tutorial and leaves the score alone for the demonstrated answer; later ones count.
  if (!std::exchange(tutorial, false)) scoreText.show(++score);
  proceed = true;
  marks.showTick(gap().position());
  audioBtn.playRight();
  feedback.rightVoice();
}

void cMain::playWrong(const cNumbers& option) {
  marks.showCross(option.position());
  audioBtn.playWrong();
  feedback.wrongVoice();
}

void cMain::onTick() {
  timergraphic.update();
  // When the pool is empty, the last answered question stays up until the clock runs out.
  if (!playEnded() && proceed && !numbers.empty()) loadNext();
}

void cMain::onTimeUp() {
  // A cloud may still be in hand when the time ends.
  drag.cancel();
  keepBest(score);
  if (score >= kScoreForPraise) feedback.endPraise();
  showEndPanel(*this, {.symbol = "cTimeup", .entrance = std::nullopt, .playAgainButton = "playAg"})
      .textField("scored")
      .setText("You scored " + std::to_string(score));
}

}  // namespace pebblewick::pattern2

/*
 * A 30 ms tick lifts four numbered balloons together, and the player pops the one that carries the
 * sum. addBalloons draws the shared `set`, which the written addition, the labels and the test in
 * onClick all read. A right pop slides the addition away and then draws the next set, an escape
 * draws it at once, and a wrong pop leaves the set rising. gameOver ends the play when the clock
 * runs out, the bees are gone or the winning score is reached.
 */
#include "cMain.h"

namespace pebblewick::add2 {
namespace {

constexpr int kWinningScore = 30;
constexpr int kBonusStreak = 10;
constexpr int kAnswersPerSpeed = 5;
constexpr double kSpeedStep = 0.1;

constexpr TextFormat kAddition{
    .size = 26, .color = kWhite, .align = Align::Right, .letterSpacing = 3, .leading = 3};
/// The middle of the addition's two lines.
constexpr Point kBoard{320, 150};
constexpr Point kCross{245, 100};
constexpr Point kSpeaker{520, 38};
constexpr Point kTapMsg{415, 160};
constexpr Point kBurstMsg{270, 205};
constexpr double kColumnWidth = kStage.width / kBalloons;

}  // namespace

cMain::cMain(const Launch& launch)
    : GameFrame(launch, {.record = "addBalloons", .speaker = cAudioComp::Form::cAudio}),
      additionText(scene, kAddition, anchor::kTop),
      streakText(scene, {.size = 20, .color = 0x7F007F}, anchor::kCentre,
                 "Streak of 10 !\n1 Minute added\n1 life added") {}

void cMain::init() {
  addBackdrop("cBG");
  loadItems();
  addBalloons();
  // Needs the text that addBalloons has just written, as its height centres the two lines on
  // kBoard.
  additionText.moveTo({kBoard.x, kBoard.y - additionText.height() / 2});
  if (firstPlay()) addTutorial();
  timer.every(30ms, [this] { onTick(); });
  timer.start();
  audioBtn.music = scene.sound("cAudio1");
  audioBtn.playMusic();
}

void cMain::loadItems() {
  add(container);
  container.add(scoreT).align(anchor::kTopLeft, {5, 5});
  tries.addBees();
  container.add(timerVisual, {timerVisual.width() / 2 + 5, 1.5 * timerVisual.height() - 50});
  timerVisual.pauseOnTap(play, timer);
  timerVisual.timeup.connect(play, [this] { gameOver(Ending::TimeUp); });
  addBackButton(container);
  container.add(audioBtn, kSpeaker);
  container.add(additionText).name = "additionText";
  // In front of the addition, which would run through its words.
  container.add(streakBanner, kBoard).visible = false;
  streakBanner.add(streakText).background = 0x009900;
  marks.addTo(container.add(markLayer));
  container.add(tutorial);
  for (Balloon& balloon : balloons) {
    // The capture refers to the balloon in the array, not to the loop variable, so it still holds
    // after the loop.
    container.add(balloon).onTap(play, [this, &balloon] { onClick(balloon); });
  }
  burst.pointing = Pointing::Ignored;
}

void cMain::addBalloons() {
  set = drawSet(random);
  correctAnswered = false;
  marks.hide();
  writeAddition();
  for (int i = 0; Balloon & balloon : balloons) {
    const auto [column, label] = set.balloons.at(i++);
    balloon.setLabel(label);
    // All start at the stage's lower edge, one to a column.
    balloon.align(anchor::kTopLeft, {kColumnWidth * column, kStage.height});
    balloon.gotoAndPlay(1 + random.below(balloon.totalFrames()));
    balloon.visible = true;
  }
}

void cMain::writeAddition(const std::string& lastLine) {
  const std::string top = std::to_string(set.top) + "\n";
  const std::string bottom = "+" + std::to_string(set.bottom);
  additionText.setText(top + bottom + lastLine);
  TextFormat underlined = kAddition;
  underlined.underline = true;
  // For 87 and 45 the first line takes 3 characters with its line break, so the range 3 to 6 rules
  // "+45" and leaves a later "=132" plain.
  additionText.setFormat(underlined, top.size(), top.size() + bottom.size());
}

void cMain::onTick() {
  timerVisual.onTick(timer.count());
  if (playEnded()) return;
  for (Balloon& balloon : balloons) balloon.y -= speed;
  // Popped or not, all the balloons are at one height.
  const Balloon& any = balloons.front();
  if (any.y < kStage.height) burstMsg.visible = true;
  // A popped set goes on rising unseen while the addition slides off; without correctAnswered it
  // could count as escaped and cost a bee.
  if (any.y <= -any.height() / 4 && !correctAnswered) onEscape();
}

void cMain::onEscape() {
  tries.fly();
  if (tries.allGone()) return gameOver(Ending::LivesOut);
  tutorial.remove();
  addBalloons();
}

void cMain::onClick(Balloon& balloon) {
  if (timerVisual.paused()) return;
  balloon.visible = false;
  container.add(burst, balloon.position()).gotoAndPlay(1);
  balloon.label() == set.sum() ? playRight() : playWrong();
}

void cMain::playRight() {
  for (Balloon& balloon : balloons) balloon.visible = false;
  correctAnswered = true;
  feedback.right();
  scoreT.textField("score").setText(++score);
  if (score == kWinningScore) return gameOver(Ending::Won);

  // Steps at 5, 10, 15, 20 and 25 right answers take the speed from 0.5 to 1.0; the thirtieth
  // returns above.
  if (score % kAnswersPerSpeed == 0) speed += kSpeedStep;
  if (++streak == kBonusStreak) {
    streak = 0;
    timerVisual.increaseTime(streakBanner);
    tries.addLife();
  }
  writeAddition("\n=" + std::to_string(set.sum()));
  marks.showTick(kBoard);
  tutorial.remove();
  slideToNextAddition();
}

// The other balloons stay up, so the sum can still be popped, and letting it escape then costs a
// second bee.
void cMain::playWrong() {
  streak = 0;
  feedback.wrong();
  tries.fly();
  marks.showCross(kCross);
  if (tries.allGone()) gameOver(Ending::LivesOut);
}

void cMain::slideToNextAddition() {
  // The new set is drawn only when the old addition has left the stage. The text then moves above
  // the top edge and drops to the height that init gave it.
  animate(play, 2s, Ease::StrongIn).to(additionText.x, -kStage.width).then([this] {
    addBalloons();
    additionText.moveTo({kBoard.x, -additionText.height()});
    animate(play, 2s, Ease::StrongIn).to(additionText.y, kBoard.y - additionText.height() / 2);
  });
}

void cMain::gameOver(Ending ending) {
  tries.removeBees();
  container.visible = false;
  const BestScore best = keepBest(score);
  showEndPanel(*this, {.frame = ending}).showScores(score, best.toBeat());
  if (best.matched()) feedback.endPraise();
}

void cMain::addTutorial() {
  tutorial.pointing = Pointing::Ignored;
  tutorial.add(msg, kTapMsg);
  tutorial.add(burstMsg, kBurstMsg).visible = false;
  // Quotes the sum of the first set, so init must draw that set before it calls this.
  burstMsg.textField("msg").setText("Pop the balloon numbered " + std::to_string(set.sum()));
}

}  // namespace pebblewick::add2

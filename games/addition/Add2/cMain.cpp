#include "cMain.h"

#include "kit/widgets/fitLabel.h"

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
  fitLabels();
  addBalloons();
  additionText.moveTo({kBoard.x, kBoard.y - additionText.height() / 2});
  if (firstPlay()) addTutorial();
  timer.every(30ms, [this] { onTick(); });
  timer.start();
  audioBtn.music = scene.sound("cAudio1");
  audioBtn.playMusic();
}

void cMain::loadItems() {
  add(container);
  container.add(scoreT, {scoreT.width() / 2 + 5, scoreT.height() / 2 + 5});
  tries.addBees();
  container.add(timerVisual, {timerVisual.width() / 2 + 5, 1.5 * timerVisual.height() - 50});
  timerVisual.pauseOnTap(play, timer);
  timerVisual.timeup.connect(play, [this] { gameOver(Ending::TimeUp); });
  addBackButton(container);
  container.add(audioBtn, {520, 38});
  container.add(additionText).name = "additionText";
  marks.addTo(container.add(markLayer));
  container.add(streakBanner, kBoard).visible = false;
  streakBanner.add(streakText).background = 0x009900;
  container.add(tutorial);
  for (Balloon& balloon : balloons) {
    container.add(balloon).onTap(play, [this, &balloon] { onClick(balloon); });
  }
  burst.pointing = Pointing::Ignored;
}

void cMain::fitLabels() {
  TextField& sample = balloons.front().num();
  const double drawnSize = sample.format().size;
  sample.setText(kMaxRange * 10);
  fitLabel(sample, kColumnWidth);
  const double fittingSize = sample.format().size;
  if (fittingSize == drawnSize) return;
  for (const Balloon& balloon : balloons) balloon.num().setFontSize(fittingSize - 1);
}

void cMain::addBalloons() {
  set = drawSet(random);
  correctAnswered = false;
  marks.hide();
  writeAddition();
  for (int i = 0; Balloon & balloon : balloons) {
    const auto [column, label] = set.balloons.at(i++);
    balloon.num().setText(label);
    balloon.moveTo(
        {kColumnWidth * column + balloon.width() / 2, kStage.height + balloon.height() / 2});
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
  additionText.setFormat(underlined, top.size(), top.size() + bottom.size());
}

void cMain::onTick() {
  timerVisual.onTick(timer.count());
  if (playEnded()) return;
  for (Balloon& balloon : balloons) balloon.y -= speed;
  // Popped or not, all the balloons are at one height.
  const Balloon& any = balloons.front();
  if (any.y < kStage.height) burstMsg.visible = true;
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

void cMain::playWrong() {
  streak = 0;
  feedback.wrong();
  tries.fly();
  marks.showCross(kCross);
  if (tries.allGone()) gameOver(Ending::LivesOut);
}

void cMain::slideToNextAddition() {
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
  tutorial.add(msg, {415, 160});
  tutorial.add(burstMsg, {270, 205}).visible = false;
  burstMsg.textField("msg").setText("Pop the balloon numbered " + std::to_string(set.sum()));
}

}  // namespace pebblewick::add2

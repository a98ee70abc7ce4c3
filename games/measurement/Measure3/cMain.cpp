/*
 * Runs the capacity game as a cycle of three states. A tap on the button opens the flow, and from
 * then on each frame pours a little into the beaker until a second tap or a full beaker closes it.
 * Closing is also the judging, so the answer is right or wrong the moment the flow stops. A right
 * one slides the beaker out, empties it and slides it back before the next amount is drawn; a
 * wrong one leaves the same amount to try again.
 */
#include "cMain.h"

#include <sstream>

namespace pebblewick::measure3 {
namespace {

constexpr int kWinningScore = 20;
constexpr double kToleranceMl = 30;

constexpr TextFormat kHeading{.size = 25, .color = 0x333333, .letterSpacing = 1};
constexpr TextFormat kScore{.size = 20, .color = 0x333333, .letterSpacing = 1};
constexpr Size kDesign{640, 600};
constexpr Point kBeakerHome{(kDesign.width - Beaker::kFrame.width) / 2,
                            kDesign.height - Beaker::kFrame.height - 50};

// Stream formatting keeps six significant digits and drops trailing zeros, so 1010.1 is logged as
// such, where std::to_string would give 1010.100000.
std::string decimal(double number) { return (std::ostringstream() << number).str(); }

}  // namespace

cMain::cMain(const Launch& launch)
    : GameFrame(launch, {.record = "capacityMeasure", .designSize = kDesign}),
      headingText(scene, kHeading, anchor::kTop),
      scoreText(scene, kScore) {}

void cMain::init() {
  addBackdrop("cBG");
  add(onBtn, {centre().x - 150, kBeakerHome.y - 120}).onTap(play, [this] { onOnBtn(); });
  tap.pointing = Pointing::PartOfParent;
  add(beaker, kBeakerHome);
  add(headingText, {centre().x, 5});
  add(scoreText, {5, 5});
  addBackButton(*this);
  tries.addBees();
  add(audioBtn);
  determineValue();
}

void cMain::determineValue() {
  state = State::TapClosed;
  headingText.visible = true;
  if (score == kWinningScore) return gameOver(Ending::AllDone);
  asked = drawAmount(random, asked);
  headingText.setText(asked.heading());
  audioBtn.visible = true;
  audioBtn.placeBeside(headingText);
  audioBtn.music = scene.sound(asked.voice());
  audioBtn.playMusic();
}

void cMain::onOnBtn() {
  if (state == State::Sliding) return;
  state == State::TapClosed ? openTap() : closeTap();
}

void cMain::openTap() {
  state = State::Filling;
  beaker.msg.visible = beaker.wrong.visible = false;
  beaker.splash.visible = true;
  tap.play();
  everyFrame(flow, [this] { fillBeaker(); });
}

void cMain::fillBeaker() {
  beaker.pour(asked.waterSpeed());
  if (!beaker.full()) return;
  scene.log(decimal(beaker.filledHeight()));
  closeTap();
}

// Called by the second tap, and by fillBeaker() once the beaker is full. TapClosed is set before
// the judging because playRight() moves on to Sliding; set afterwards, it would let taps through
// during the slide. The limits are exclusive: for 500 ml, 471 passes and 470 does not.
void cMain::closeTap() {
  state = State::TapClosed;
  flow.clear();
  tap.gotoAndStop(1);
  beaker.splash.visible = false;
  scene.log(decimal(beaker.ml()) + "," + decimal(beaker.filledHeight()));
  std::abs(beaker.ml() - asked.ml) < kToleranceMl ? playRight() : playWrong();
}

void cMain::playRight() {
  state = State::Sliding;
  feedback.right();
  scoreText.show(++score);
  headingText.visible = audioBtn.visible = false;
  beaker.right.visible = true;
  slideBeakerTo(gameWidth + beaker.art.width()).then([this] {
    beaker.pourAway();
    beaker.right.visible = false;
    slideBeakerTo(kBeakerHome.x).then([this] { determineValue(); });
  });
}

/// Too little water stays, so that the child can add to it.
void cMain::playWrong() {
  feedback.wrong();
  tries.fly();
  if (beaker.ml() > asked.ml) beaker.pourAway();
  beaker.wrong.visible = true;
  if (tries.allGone()) gameOver(Ending::LivesOut);
}

Tween cMain::slideBeakerTo(double left) {
  return animate(play, 2s, Ease::StrongIn).to(beaker.x, left);
}

void cMain::gameOver(Ending ending) {
  backBtn.remove();
  if (ending == Ending::AllDone) feedback.endPraise();
  showEndPanel(*this, {.frame = ending, .mist = true}, score);
}

}  // namespace pebblewick::measure3

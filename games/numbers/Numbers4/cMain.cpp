/*
 * Deals place-value rounds: a number from 1 to 120 is asked for, and cards worth 1, 10 and 100 are
 * dropped on boxes until no box needs another. The start screen comes first; a tap on its play
 * button builds the board and starts the clock. Each drop is judged at once, but a completed
 * number is noticed by the 10 ms tick, which scores it and draws the next. The last lost life and
 * the end of the time both lead to gameOver.
 */
#include "cMain.h"

namespace pebblewick::numbers4 {
namespace {

constexpr int kMinRange = 1;
constexpr int kMaxRange = 120;
constexpr double kFadePerTick = 0.005;
constexpr double kFaintestCross = 0.05;

constexpr TextFormat kInstruction{.size = 28, .color = 0x7F007F};
constexpr TextFormat kScore{.size = 20, .color = 0x7F007F};
constexpr double kOnesX = 470;
constexpr double kPlaceSpacing = 150;
constexpr double kDeckY = 157;
constexpr double kBoxY = 300;
constexpr double kScoreY = 398;
constexpr Point kInstructionPlace{320, 35};

}  // namespace

cMain::cMain(const Launch& launch)
    : GameFrame(launch, {.record = "placevalue"}),
      drag(
          stage, play,
          {.grip = Grip::AsPressed,
           .mayPick = [this](const cCard& card) { return !card.animating() && !scoreClip.visible; },
           .onDrop = [this](cCard& card) { onDrop(card); }}),
      dispText(scene, kInstruction),
      scoreText(scene, kScore, anchor::kBottomLeft),
      hscoreText(scene, kScore, anchor::kBottomRight, "Highscore : ") {}

void cMain::init() {
  addBackdrop("cBackGround");
  add(instructions, {320, 128});
  stage.add(playBtn, centre() + Point{0, 70}).onTap(play, [this] { loadItems(); });
  addBackButton(stage);
}

void cMain::loadItems() {
  playBtn.remove();
  instructions.remove();
  addPlaces();
  add(scene.make<Clip>("cSign"), kInstructionPlace);
  add(dispText, kInstructionPlace);
  add(scoreText, {8, kScoreY});
  add(hscoreText, {632, kScoreY}).showBest(storedBest());
  add(timerV).align(anchor::kTopLeft, {5, 5});
  timerV.pauseOnTap(play, timer);
  timerV.timeup.connect(play, [this] { gameOver(Ending::TimeUp); });
  // The token has to start hidden, since mayPick refuses cards while it is visible.
  wrong.visible = scoreClip.visible = false;
  wrong.pointing = Pointing::Ignored;
  tries.addBees();
  addBackButton(*this);

  add(audioBtn).music = scene.sound("cForm");
  // Comes before playMusic, for which it sets nextAudio, and before addTutorial, which needs a
  // number to point out a box for.
  drawNumber();
  audioBtn.playMusic();
  if (firstPlay()) addTutorial();
  // With ticksPerStep at 100, ticks of 10 ms make each step of the clock one second. The fade of
  // the cross depends on this rate too.
  timer.every(10ms, [this] { onTick(); });
  timer.start();
}

void cMain::addPlaces() {
  double placeX = kOnesX;
  for (Place& place : places) {
    add(place.deck, {placeX, kDeckY});
    add(place.box, {placeX, kBoxY});
    drag.allow(add(place.card, {placeX + 5, kDeckY}));
    // Places run from right to left: ones at 470, tens at 320, hundreds at 170.
    placeX -= kPlaceSpacing;
  }
}

void cMain::drawNumber() {
  numberToForm = kMinRange + random.below(kMaxRange);
  dispText.setText("Form the number " + std::to_string(numberToForm));
  audioBtn.placeBeside(dispText);
  audioBtn.nextAudio = scene.sound("cNumber" + std::to_string(numberToForm));
}

void cMain::addTutorial() {
  // The search result is used unchecked, so some box must still need a card. That is why this runs
  // on a freshly drawn number, before any drop.
  const Place& first = *std::ranges::find_if(
      places, [this](const Place& place) { return place.box.needsCardFor(numberToForm); });
  arrow.setScale(0.5);
  add(arrow).aim({first.deck.x, first.deck.bounds().bottom()}, first.box.position());
}

void cMain::onDrop(cCard& card) {
  arrow.remove();
  if (cBox* box = boxUnder(card)) judge(card, *box);
  // judge can end the game by taking the last life; the card is then left where it is.
  if (playEnded()) return;
  drag.sendHome();
  card.animate();
}

// Gives null when the card overlaps no box. A card across two boxes goes to the nearer one, and at
// equal distance to the earlier place, so ones win over tens.
cBox* cMain::boxUnder(const cCard& card) {
  const auto distance = [&](const cBox& box) {
    return (box.position() - card.position()).length();
  };
  cBox* nearest = nullptr;
  for (Place& place : places) {
    if (!place.box.overlaps(card)) continue;
    if (!nearest || distance(place.box) < distance(*nearest)) nearest = &place.box;
  }
  return nearest;
}

void cMain::judge(const cCard& card, cBox& box) {
  const bool ownPlace = card.worth() == box.worth();
  if (ownPlace && box.needsCardFor(numberToForm)) {
    wrong.visible = false;
    return box.countCard();
  }
  add(wrong, box.position()).visible = true;
  // Full alpha restarts the fade if an earlier cross was still fading.
  wrong.alpha = 1;
  // A card on another place's box is only marked; one too many on its own costs a life.
  if (!ownPlace) return;
  tries.fly();
  if (tries.allGone()) return gameOver(Ending::LivesOut);
  feedback.wrong();
}

void cMain::onTick() {
  timerV.onTick(timer.count());
  // Stands after the clock's update because timeup runs gameOver, and a number must not score once
  // play has ended.
  if (playEnded()) return;
  if (wrong.visible) fadeCross();
  if (formed()) playRight();
}

// From 1 down to 0.05 in steps of 0.005 takes about 190 ticks, so a cross lasts some 1.9 seconds.
void cMain::fadeCross() {
  wrong.alpha -= kFadePerTick;
  wrong.visible = wrong.alpha >= kFaintestCross;
}

bool cMain::formed() const {
  return std::ranges::none_of(
      places, [this](const Place& place) { return place.box.needsCardFor(numberToForm); });
}

void cMain::playRight() {
  // A card still held belongs to the old number, so its drag ends before the next is drawn.
  drag.cancel();
  audioBtn.stopMusic();
  feedback.rightJingle();
  // Counted at once, but shown when the token lands in flyToken.
  ++score;
  flyToken();
  for (Place& place : places) place.box.celebrate();
  drawNumber();

  Channel praise = feedback.rightVoice();
  // Without a voice playing there is no end to wait for, so the music resumes directly.
  if (!praise.playing()) return audioBtn.playMusic();
  praise.onEnd(play, [this] { audioBtn.playMusic(); });
}

void cMain::flyToken() {
  const Rect line = scoreText.bounds();
  add(scoreClip, centre()).visible = true;
  animate(scene, 1s, Ease::StrongOut)
      .move(scoreClip, {line.right() - 5, line.centre().y})
      .then([this] {
        // Hiding the token also lets cards be picked up again.
        scoreClip.visible = false;
        scoreText.show(score);
      });
}

void cMain::gameOver(Ending ending) {
  tries.removeBees();
  const BestScore best = keepBest(score);
  // A matched best score replaces the reason passed in, whether time or lives ran out.
  if (best.matched()) {
    ending = Ending::BestMatched;
    feedback.endPraise();
  }
  showEndPanel(*this, {.symbol = "cMsg",
                       .frame = ending,
                       .entrance = EndPanel::Entrance{.toScale = 1},
                       .mist = true})
      .showScores(score, best.after());
}

}  // namespace pebblewick::numbers4

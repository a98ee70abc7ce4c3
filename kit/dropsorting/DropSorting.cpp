/*
 * Runs one round from the intro screen to the end panel. A tap on the intro builds the field,
 * clock and bees and starts a 10 ms timer, whose handler makes the number generator add and move
 * drops and reads its score. Lost lives come back through the generator's burst signal, and the
 * next tick turns them into hidden bees or an ending. The generator is empty until play starts, so
 * the tick code must not run earlier.
 */
#include "kit/dropsorting/DropSorting.h"

namespace pebblewick {
namespace {

constexpr int kMaxScore = 75;
constexpr int kPointsPerLevel = 25;
constexpr int kDelayStep = 40;
constexpr double kSpeedStep = 0.2;
constexpr int kArrowFirstTick = 200;
constexpr int kArrowLastTick = 1000;
constexpr double kBannerSpeed = 3;
constexpr double kMargin = 5;
constexpr double kBeeGap = 10;

}  // namespace

DropSorting::DropSorting(const Launch& launch, Variant given)
    : GameFrame(launch, {.record = given.record,
                         .speaker = cAudioComp::Form::cAudioBtn,
                         .designSize = kDropField}),
      variant(std::move(given)),
      timerVisual(scene, {.seconds = 180,
                          .ticksPerStep = 90,
                          .readOut = {.size = 20, .color = variant.clockColour}}) {}

void DropSorting::init() {
  add(instructions, centre());
  instructions.child("playGame").onTap(play, [this] { startGame(); });
  addBackButton(*this);
  instructions.add(audioBtn, variant.speakerPlace).music = scene.sound("cDrag");
  audioBtn.playMusic();
}

void DropSorting::startGame() {
  audioBtn.stopMusic();
  instructions.remove();
  tutorialMode = tutorialDue();

  addBackdrop("cBackGround");
  add(levelText);
  add(score).align(anchor::kTopLeft, {0, 0});
  add(timerVisual).moveTo({centre().x, timerVisual.height() / 2 + kMargin});
  timerVisual.pauseOnTap(play, timer);
  add(field).pointing = Pointing::PartOfParent;
  addBackButton(*this);
  numberGenerator.emplace(scene, play, field, variant.rules);
  // Both drops of a pair can burst in one tick. Without the floor, one life would become -1, which
  // ending() misses and bees cannot be indexed with.
  numberGenerator->burst.connect(play, [this] { lives = std::max(lives - 1, 0); });
  numberGenerator->generateNumbers();
  addMusicAndBees();

  announceLevel();
  timer.every(10ms, [this] { onTick(); });
  timer.start();
}

void DropSorting::addMusicAndBees() {
  cMusic& toggle = add(music.emplace(scene));
  toggle.align(anchor::kTopRight, {gameWidth, backBtn.bounds().bottom() + kMargin});
  double beeY = toggle.y;
  for (Clip& bee : bees) {
    add(bee).setScale(variant.beeScale);
    bee.pointing = Pointing::Ignored;
    bee.moveTo({bee.width() / 2, beeY + bee.height()});
    beeY = bee.y + kBeeGap;
  }
}

void DropSorting::onTick() {
  const int tick = timer.count();
  // The count runs from the start of play, so a shorter delay shifts the rhythm: after a level-up
  // at tick 3000, the next multiple of 260 is 3120, only 120 ticks later.
  if (tick % delay == 0) numberGenerator->generateNumbers();
  timerVisual.onTick(tick);
  showLives();
  if (tutorialMode && tick == kArrowFirstTick) numberGenerator->addArrow();
  if (tick > kArrowLastTick) numberGenerator->removeArrow();
  // This comes before levelUp because 75 points also complete level 3, and before dropNumbers so
  // that nothing falls after the field is cleared.
  if (const auto how = ending()) return gameOver(*how);
  if (numberGenerator->score() >= gameLevel * kPointsPerLevel) levelUp();

  numberGenerator->dropNumbers();
  score.textField("value").setText(numberGenerator->score());
  slideBanner();
}

void DropSorting::showLives() {
  // Several lives lost in one tick are spoken of once.
  if (lives == kLives || !bees.at(lives).visible) return;
  for (int i = lives; i < kLives; ++i) bees.at(i).visible = false;
  wrongAnswer.play();
}

void DropSorting::levelUp() {
  ++gameLevel;
  delay -= kDelayStep;
  numberGenerator->speed += kSpeedStep;
  announceLevel();
}

void DropSorting::announceLevel() {
  levelText.setMessage(gameLevel);
  levelText.moveTo({-levelText.width(), centre().y});
  levelText.visible = true;
}

void DropSorting::slideBanner() {
  levelText.visible = levelText.x < gameWidth;
  if (levelText.visible) levelText.x += kBannerSpeed;
}

// The order settles ties: losing the last life beats the clock, and the clock beats the 75th
// point.
std::optional<DropSorting::Ending> DropSorting::ending() const {
  if (lives == 0) return Ending::LivesOut;
  if (timerVisual.seconds() == 0) return Ending::TimeUp;
  if (numberGenerator->score() >= kMaxScore) return Ending::Won;
  return std::nullopt;
}

void DropSorting::gameOver(Ending how) {
  backBtn.visible = levelText.visible = false;
  timerVisual.remove();
  numberGenerator->clear();
  if (how == Ending::Won) feedback.endPraise();
  // The scene owns this connection because showEndPanel closes play. It relies on the default
  // entrance: without one, the panel would emit arrived in its constructor, before anything could
  // connect.
  showEndPanel(*this, {.symbol = "cEndMessage", .frame = how}).arrived.connect(scene, [this] {
    showBest();
  });
}

void DropSorting::showBest() {
  highScore.textField("value").setText(keepBest(numberGenerator->score()).after());
  add(highScore).align(anchor::kTopRight, {gameWidth - kMargin, 0});
  music->y += highScore.height();
}

}  // namespace pebblewick

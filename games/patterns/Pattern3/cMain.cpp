/*
 * Lets the player choose a step, then count by it along a row of bobbing numbered bricks. A tap on
 * the brick that shows nextNum swings the player there, and any other brick costs a life. The 20
 * ms tick moves the bricks first, then carries the player along and scrolls the view after them.
 * The game ends when time or lives run out, or on arrival at a brick after which the row holds no
 * further number of the count.
 */
#include "cMain.h"

namespace pebblewick::pattern3 {
namespace {

constexpr TextFormat kTitle{.size = 25, .color = 0x7F007F};
constexpr TextFormat kLabel{.size = 25, .color = kWhite, .letterSpacing = 1};
constexpr TextFormat kReadOut{.size = 20, .color = kWhite, .letterSpacing = 1};
constexpr double kClockScale = 0.6;
/// Within the small clock, where the digits would otherwise be too tiny to read.
constexpr double kReadOutScale = 1.5;
constexpr double kInset = 5;
constexpr std::array kButtonColumns = {186.2, 456.2};
constexpr std::array kButtonRows = {129.2, 209.2, 289.2};

/// Beyond the player's height: between a brick and the stage's top at first, and where it turns.
constexpr double kStartHeadroom = 30;
// Less than the headroom at the start, so a new brick begins clear of its upper turning point.
constexpr double kBobHeadroom = 20;
constexpr double kFirstBrickGap = 20;

/// The view catches up with the player each time it has come this much further.
constexpr double kScrollEvery = kStage.width / 2;
/// Pixels a tick.
constexpr double kScrollSpeed = 5;

}  // namespace

cMain::cMain(const Launch& launch)
    : GameFrame(launch, {.record = "skipCount", .speaker = cAudioComp::Form::cAudioSeq}),
      msgText(scene, kLabel, anchor::kTop),
      scoreText(scene, kLabel),
      timerVisual(scene, {.seconds = 300, .ticksPerStep = 45, .readOut = kReadOut}) {}

void cMain::init() {
  add(choiceScreen).add(scene.make<Clip>("cChoiceBG"), centre());
  auto& title = scene.make<TextField>(kTitle, anchor::kTopLeft, "Choose number to Skip Count By");
  choiceScreen.add(title, {6.5, 5});

  for (std::size_t i = 0; i < kSteps.size(); ++i) {
    const Step step = kSteps[i];
    Clip& button = scene.make<Clip>("cSkipBtn");
    button.name = "skip" + std::to_string(i + 1);
    button.textField("skip").setText(step.size);
    // The step doubles as the button's frame number.
    button.gotoAndStop(step.size);
    button.onTap(scene, [this, step] { onSkipBtnClick(step); });
    // Fills the rows from left to right: the fourth button, for 7, has i = 3 and so goes to the
    // second column of the second row.
    choiceScreen.add(button, {kButtonColumns[i % 2], kButtonRows[i / 2]});
  }

  add(audioBtn).placeBeside(title, kInset);
  audioBtn.music = scene.sound("cCh");
  audioBtn.playMusic();
  addBackButton(*this);
}

void cMain::onSkipBtnClick(Step step) {
  choiceScreen.remove();
  skipBY = step.size;
  startingNum = drawStart(random, step);
  nextNum = startingNum + skipBY;

  loadItems();
  addBricks();
  timer.every(20ms, [this] { onTick(); });
  timer.start();
  // The row begins with startingNum + skipBY, so its first brick is the first right answer for the
  // hand to point at.
  if (firstPlay()) gameContainer.add(hand, bricks.front().position());
}

void cMain::loadItems() {
  addBackdrop("cBG");
  // The line runs behind the bricks, where it hides no number.
  stage.add(gameContainer).add(player.line);
  stage.on(Pointer::Move, play, [this] { player.moveArm(stage.pointer()); });
  player.arrived.connect(play, [this] {
    // nextNum moved on at the tap, so it is already the number after this brick. Counting by 10
    // from 5, the row ends at 120; on arrival at 115 nextNum is 125, and the game is over.
    if (nextNum > bricks.back().number) gameOver();
  });
  // A tap on a mark is not one on its brick.
  marks.right.pointing = marks.wrong.pointing = Pointing::Target;

  timerVisual.setScale(kClockScale);
  // The two scales multiply, so the digits appear at 0.6 x 1.5 = 0.9 of their full size.
  timerVisual.child("time").setScale(kReadOutScale);
  stage.add(timerVisual)
      .align(anchor::kBottomRight, {kStage.width - kInset, kStage.height - kInset});
  timerVisual.pauseOnTap(play, timer);
  timerVisual.timeup.connect(play, [this] { gameOver(); });
  tries.addBees();
  stage.add(scoreText, {kInset, kInset});
  addBackButton(stage);

  stage.add(msgText, {centre().x, kInset}).setText("Skip count by " + std::to_string(skipBY));
  add(audioBtn).placeBeside(msgText, kInset);
  audioBtn.music = scene.sound("cSkip");
  audioBtn.nextAudio = scene.sound("c" + std::to_string(skipBY));
  audioBtn.playMusic();
}

void cMain::addBricks() {
  auto& startingBlock = scene.make<cBlock>(startingNum);
  gameContainer.add(startingBlock).align(anchor::kBottomLeft, {0, kStage.height});

  const double highest = player.height() + kStartHeadroom;
  double brickX = startingBlock.x + startingBlock.width() + kFirstBrickGap;
  for (const int number : rowAfter(startingNum, skipBY)) {
    // The tap handler keeps a reference to the brick, so bricks must be a container whose elements
    // stay in place as it grows.
    cBrick& brick = bricks.emplace_back(scene, number);
    // y grows downwards, so highest is the smallest y allowed and leaves room above for the
    // player.
    gameContainer.add(brick, {brickX, highest + random.next() * (kStage.height - highest)});
    brickX += brick.width();
    brick.onTap(play, [this, &brick](const PointerEvent& tap) {
      if (&tap.target == &brick) onBrickClick(brick);
    });
  }
  // Added last, so the player is drawn in front of the bricks.
  gameContainer.add(player).standOn(startingBlock);
}

void cMain::onBrickClick(cBrick& brick) {
  // Taps during a swing are dropped, so nextNum can't run ahead of the player.
  if (player.swinging() || timerVisual.paused()) return;
  marks.addTo(brick);
  if (brick.number == nextNum) {
    scoreText.show(++score);
    nextNum += skipBY;
    player.swingTo(brick);
    marks.showTick({});
    feedback.right();
    hand.remove();
  } else {
    marks.showCross({});
    tries.fly();
    feedback.wrong();
    if (tries.allGone()) gameOver();
  }
}

void cMain::onTick() {
  timerVisual.onTick(timer.count());
  if (playEnded()) return;
  // Applies at the bottom too. A brick that starts below the lower limit is turned upwards by its
  // first bob.
  const double margin = player.height() + kBobHeadroom;
  for (cBrick& brick : bricks) brick.bob(margin);
  hand.moveTo(bricks.front().position());
  // Follows the bobbing, so that the player stands at the brick's new height.
  if (player.riding()) ride();
  if (moveContainer) scroll();
  player.stepSwing();
}

void cMain::ride() {
  player.standOn(*player.brick());
  // player.x is measured within gameContainer, so scrolling doesn't change it. The limits are half
  // a stage, a whole one, one and a half and so on, and none is counted while a scroll is under
  // way.
  if (!moveContainer && player.x > (moveCount + 1) * kScrollEvery) {
    ++moveCount;
    moveContainer = true;
  }
}

void cMain::scroll() {
  // The sum is the player's place on the stage. Scrolling stops once that is within half a brick's
  // width of the left edge.
  moveContainer = gameContainer.x + player.x > player.brick()->width() / 2;
  if (moveContainer) gameContainer.x -= kScrollSpeed;
}

void cMain::gameOver() {
  audioBtn.stopMusic();
  clearStageAboveGame();
  // Lost lives come first; otherwise nextNum decides. Counting by 2 from 10, the row stops at 32,
  // so even a full count ends with nextNum at 34, short of 120.
  const Ending ending = tries.allGone()        ? Ending::LivesOut
                        : nextNum >= kMaxRange ? Ending::ReachedMaxRange
                                               : Ending::ShortOfMaxRange;
  showEndPanel(*this, {.frame = ending}, score);
}

// Once a step is chosen the choice screen is off the stage, and going back calls playAgain instead
// of leaving.
void cMain::goBack() { choiceScreen.onStage() ? leave() : playAgain(); }

}  // namespace pebblewick::pattern3

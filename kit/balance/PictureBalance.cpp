/*
 * Runs each question as a cycle: loadObjects fills the boxes and slides them in, onArrival shows
 * the cards, and a right card goes through accept, which levels the scale. The scale's signal then
 * calls onNext, which slides the boxes out and loads the next question or ends the game.
 * takesCards decides whether a card may be picked up, and it is off while the boxes slide. On a
 * first play, demonstrate answers the opening question through the same accept.
 */
#include "kit/balance/PictureBalance.h"

namespace pebblewick {
namespace {

constexpr Color kTextColor = 0x333333;
constexpr TextFormat kCardText{.size = 60, .color = kTextColor};

constexpr Point kTitle{320, 7};
constexpr Point kScore{8, 9};
constexpr Point kBalance{320, 250};
constexpr Size kAnswerSquare{96, 96};
constexpr double kAnswerY = 150;
constexpr double kAnswerGap = 50;
/// Measured from the answer square's origin.
constexpr Point kDropPoint{50, 50};

/// The two boxes and the sign between them stand in a column.
constexpr double kBoxScale = 0.5;
constexpr double kTopBoxX = 80;
constexpr double kSignY = 180;
constexpr double kSignGap = 10;

constexpr double kFirstCardX = 80;
constexpr double kCardStep = 160;
constexpr double kCardsBottom = kStage.height - 5;

// The card's text is the record of its number; stoi throws if that text does not start with one.
int numberOn(const cText& card) { return std::stoi(card.textF.text()); }

}  // namespace

PictureBalance::PictureBalance(const Launch& launch, const BalanceOperation& given)
    : GameFrame(launch, {.record = "picAddSub"}),
      operation(given),
      textF(scene, {.size = 20, .color = kTextColor}, anchor::kTop, operation.title),
      scoreText(scene, {.size = 17, .color = kTextColor}),
      group1(scene, {.size = 30}, anchor::kTop, operation.sign),
      choices{{{scene, kCardText}, {scene, kCardText}, {scene, kCardText}, {scene, kCardText}}},
      drag(stage, play,
           {.mayPick = [this](auto&) { return takesCards; },
            .onPick = [this](auto&) { marks.hide(); },
            .onDrop = [this](cText& card) { onDrop(card); }}) {}

void PictureBalance::init() {
  addBackdrop("cBG");
  Clip& inst = scene.make<Clip>("cInst");
  Clip& playBtn = scene.make<Clip>("cPlayBtn");
  add(inst, centre() - Point{0, inst.height() / 2});
  add(playBtn, centre() + Point{0, playBtn.height()});
  playBtn.onTap(play, [this, &inst, &playBtn] {
    inst.remove();
    playBtn.remove();
    loadItems();
  });
}

void PictureBalance::loadItems() {
  tutorialMode = firstPlay();
  add(container);
  container.add(audioBtn);
  container.add(textF, kTitle);
  // Measures the title's bounds, so the title must already be in its place.
  audioBtn.placeBeside(textF);
  container.add(scoreText, kScore);
  container.add(group1);
  container.add(sprite1);
  container.add(sprite2);
  // The next question waits for the scale to come level, not for the drop itself. A right card and
  // the demonstration both get to onNext this way.
  container.add(scale, kBalance).gotoNext.connect(play, [this] { onNext(); });
  container.add(answer, {scale.x + scale.width() / 2 + kAnswerGap, kAnswerY}).name = "answer";
  drawFramedPlate(answer, kAnswerSquare);
  for (int number = 1; cText & card : choices) {
    container.add(card).name = "choice" + std::to_string(number++);
    card.visible = false;
    drag.allow(card);
    card.cursor = Cursor::Hand;
  }
  marks.addTo(container);
  addBackButton(container);

  loadObjects();
  audioBtn.music = scene.sound(operation.voice);
  audioBtn.playMusic();
}

void PictureBalance::loadObjects() {
  const BalanceQuestion question = questions.draw(operation, random);
  result = question.result;
  marks.hide();
  for (std::size_t i = 0; i < choices.size(); ++i) {
    choices[i].write(question.options[i]);
    choices[i].addBox({10, 0});
  }
  // A card's home depends on its height, so the cards are written and boxed first.
  sendCardsHome();

  // Must come before both getObject calls. Between them, it would free the top box's pictures, and
  // the bottom box could take them.
  objects.releaseUsedObjects();
  sprite1.show(objects.getObject(question.kind, question.top), kBoxScale);
  sprite2.show(objects.getObject(question.kind, question.bottom), kBoxScale);
  // Uses the width that show has just given the top box, so it cannot move above those calls.
  group1.moveTo({kTopBoxX + sprite1.width() / 2, kSignY});
  sprite1.moveTo({-sprite1.width(), kSignY - kSignGap - sprite1.height()});
  sprite2.moveTo({kStage.width, kSignY + group1.height() + kSignGap});
  // Centres the bottom box under the sign. If the top box is 100 wide, the sign stands at 80 + 50
  // = 130, and a bottom box 60 wide stops at 100.
  slideBoxesTo(kTopBoxX, group1.x - sprite2.width() / 2, [this] { onArrival(); });
}

void PictureBalance::slideBoxesTo(double topX, double bottomX, Action afterwards) {
  backBtn.visible = false;
  animate(play, 2s, Ease::BackInOut)
      .to(sprite1.x, topX)
      .to(sprite2.x, bottomX)
      .then(std::move(afterwards));
}

void PictureBalance::onArrival() {
  scale.settle();
  showAnswering(true);
  // Clears the mode as it reads it, so the demonstration runs once. The back button stays hidden
  // and the cards stay locked until it is over.
  if (std::exchange(tutorialMode, false)) return demonstrate();
  backBtn.visible = takesCards = true;
}

void PictureBalance::demonstrate() {
  // Dereferenced without a check for the end: this relies on one of the options always being the
  // result.
  cText& card = *std::ranges::find(choices, result, numberOn);
  const Point lowerEdge{0, card.height() / 2};
  container.add(hand, card.position() + lowerEdge);
  hand.carry(play, card, dropPoint()).then([this, &card] {
    hand.remove();
    feedback.rightJingle();
    accept(card);
    backBtn.visible = takesCards = true;
  });
}

void PictureBalance::onDrop(cText& card) {
  // A card let go outside the square goes home and does not count as a mistake.
  if (!card.overlaps(answer)) return sendCardsHome();
  if (numberOn(card) == result) {
    // Locks the cards first, so that no other card can be picked up while the scale levels.
    takesCards = false;
    feedback.right();
    accept(card);
    scoreText.show(++score);
  } else {
    sendCardsHome();
    // For a result of 5, a card of 7 tips the scale, and a card of 3 brings it back if it was
    // tipped.
    numberOn(card) > result ? scale.showTooBig() : scale.showTooSmall();
    marks.showCross(dropPoint());
    feedback.wrong();
  }
}

// Leaves the score alone, so the demonstration earns no point; onDrop adds it for the child's own
// answer.
void PictureBalance::accept(cText& card) {
  card.moveTo(dropPoint());
  marks.showTick(dropPoint());
  scale.level();
}

void PictureBalance::sendCardsHome() {
  for (int i = 0; cText & card : choices) {
    // The four cards stand at x 80, 240, 400 and 560. Taking half of each card's height lines up
    // their lower edges 5 above the stage's bottom.
    card.moveTo({kFirstCardX + kCardStep * i++, kCardsBottom - card.height() / 2});
  }
}

void PictureBalance::showAnswering(bool shown) {
  answer.visible = group1.visible = shown;
  for (cText& card : choices) card.visible = shown;
}

void PictureBalance::onNext() {
  // After the demonstration the child may have a card in hand, which must not answer any more.
  drag.cancel();
  takesCards = false;
  showAnswering(false);
  slideBoxesTo(-sprite1.width(), kStage.width, [this] {
    // Tested before loadObjects, which would otherwise draw a seventeenth question from an empty
    // deck.
    if (questions.allAsked()) return gameOver();
    sprite1.bringToFront();
    sprite2.bringToFront();
    loadObjects();
  });
}

void PictureBalance::gameOver() {
  audioBtn.stopMusic();
  sprite1.remove();
  sprite2.remove();
  backBtn.remove();
  showEndPanel(*this, {}, score);
}

Point PictureBalance::dropPoint() const { return answer.position() + kDropPoint; }

}  // namespace pebblewick

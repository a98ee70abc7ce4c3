/*
 * Lets the child measure one picture after another with a ruler and type the length. A drop near
 * the picture's left edge snaps the ruler and opens the keypad; the digits go to onAnswer, which
 * waits for enough of them and then judges. A right answer flies the picture out and brings in the
 * next, while a wrong one costs a bee. The flag measuring shuts out dragging and typing during
 * flights and the tutorial.
 */
#include "cMain.h"

#include "platform/display/FlyTransition.h"

namespace pebblewick::measure1 {
namespace {

constexpr TextFormat kText{.size = 22, .color = 0x333333, .bold = false};
constexpr Point kPicturePlace = kStage.centre() - Point{0, 30};
constexpr Point kRulerHome{60, 550};
/// Leaves enough of the ruler on the screen to take it again.
constexpr Rect kRulerRange = Rect::spanning(0, 70, 560, 600);
constexpr double kSnapDistance = 10;
constexpr double kMarkerGap = 20;
constexpr Duration kFlight = 1s;

// The draw gives 1 to 9. Centre is replaced because a picture has to come in from outside.
ScreenSide drawStartPoint(Random& random) {
  const auto side = static_cast<ScreenSide>(1 + random.below(9));
  return side == ScreenSide::Centre ? ScreenSide::TopLeft : side;
}

}  // namespace

cMain::cMain(const Launch& launch)
    : GameFrame(launch, {.record = "UseRuler", .designSize = {640, 600}}),
      scoreText(scene, kText),
      drag(stage, play,
           {.mayPick = [this](auto&) { return measuring; },
            .within = [](auto&) { return kRulerRange; },
            .onDrop = [this](auto&) { onDrop(); }}) {}

void cMain::init() {
  addBackdrop("cBG");
  add(startPanel, centre()).onTap(play, [this] { startPlay(); });
}

void cMain::startPlay() {
  startPanel.remove();
  add(scoreText, {5, 9});
  add(rulerLayer).add(ruler, kRulerHome).name = "ruler";
  drag.allow(ruler);
  add(marker).pointing = Pointing::Ignored;
  add(answerLine, {201.2, 510}).visible = false;
  add(keypad, {90, 183}).visible = false;
  keypad.setScale(0.5);
  keypad.onDigit(play, [this](char digit) {
    if (measuring) onAnswer(answer.text() + digit);
  });
  // The pictures all wait unseen in the same place, and showObject reveals one at a time.
  for (const cLength::Kind& kind : kPictures) {
    objects.push_back(&add(scene.make<cLength>(kind), kPicturePlace));
    objects.back()->visible = false;
  }
  tries.addBees();
  marks.addTo(*this);
  addBackButton(*this);

  showObject();
  // Returning here leaves measuring false, so the child cannot interfere. It becomes true when the
  // picture after the demonstrated one has flown in.
  if (firstPlay()) return startTutorial();
  measuring = true;
}

void cMain::showObject() {
  answer.setText("");
  // Taking the picture out of objects keeps it from coming twice and lets an empty list mean that
  // none is left.
  picture = random.takeFrom(objects);
  picture->visible = true;
  marker.setWidth(picture->width());
  marker.moveTo({picture->x, kStage.centre().y + picture->height() / 2 + kMarkerGap});
}

void cMain::onDrop() {
  // The test is on the horizontal distance alone. With the picture's edge at 200, a drop at 209
  // snaps and one at 211 stays where it fell.
  if (std::abs(ruler.x - picture->leftEdge()) > kSnapDistance) return;
  ruler.x = picture->leftEdge();
  // A ruler that would be hidden where it is read comes out onto the marker.
  if (ruler.overlaps(*picture) || ruler.overlaps(answerLine)) ruler.moveTo(placeUnderPicture());
  askForLength();
}

Point cMain::placeUnderPicture() const {
  return {picture->leftEdge(), marker.y + ruler.height() / 2};
}

void cMain::askForLength() {
  answer.setText("");
  keypad.bringToFront();
  keypad.visible = answerLine.visible = true;
}

void cMain::onAnswer(const std::string& typed) {
  answer.setText(typed);
  const std::string length = std::to_string(picture->len);
  // A length of 10 waits for a second digit after "1", whereas a length of 4 is decided by the
  // first.
  if (typed.size() < length.size()) return;
  typed == length ? playRight() : playWrong();
}

void cMain::playRight() {
  feedback.right();
  scoreText.show(++score);
  marks.showTick(centre());
  ruler.moveTo(kRulerHome);
  // Input is closed before the flight, or a further digit could score the same picture again.
  measuring = backBtn.visible = keypad.visible = false;
  flyOut(play, *picture, kFlight, Ease::StrongIn).then([this] { nextObject(); });
}

void cMain::playWrong() {
  // Clearing the text lets the next digit begin a new attempt at the same picture.
  answer.setText("");
  feedback.wrong();
  marks.showCross(centre());
  tries.fly();
  if (tries.allGone()) gameOver(Ending::LivesOut);
}

void cMain::nextObject() {
  answerLine.visible = false;
  marks.hide();
  picture->remove();
  if (objects.empty()) return gameOver(Ending::AllMeasured);
  // This must come before flyIn: it chooses the new picture, and it places the marker while the
  // picture still stands at its resting place.
  showObject();
  flyIn(play, *picture, drawStartPoint(random), kFlight, Ease::StrongIn).then([this] {
    measuring = backBtn.visible = true;
  });
}

void cMain::gameOver(Ending ending) {
  backBtn.visible = true;
  if (ending == Ending::AllMeasured) feedback.endPraise();
  showEndPanel(stage, {.frame = ending}, score);
}

// Demonstrates on the first picture: the hand carries the ruler under it, then types the answer.
void cMain::startTutorial() {
  backBtn.visible = false;
  add(hand, ruler.position()).carry(play, ruler, placeUnderPicture()).then([this] {
    askForLength();
    // The hand moves up to the stage to stay above the keypad, which askForLength brings to the
    // front; its position is converted to match.
    stage.add(hand, toStage(hand.position()));
    demonstrateKey(0);
  });
}

/// The hand types the length, from the digit at `place` on.
void cMain::demonstrateKey(std::size_t place) {
  const std::string length = std::to_string(picture->len);
  hand.glideTo(play, keypad.key(length[place]).toStage({})).then([this, length, place] {
    // The digits take the same way as the child's, so the last one calls playRight, adds a point
    // and starts the change to the next picture.
    onAnswer(answer.text() + length[place]);
    if (place + 1 < length.size()) return demonstrateKey(place + 1);
    answerLine.visible = false;
    hand.remove();
  });
}

}  // namespace pebblewick::measure1

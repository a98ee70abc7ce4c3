/*
 * Runs a picture quiz: taps on named parts of a room are checked against the current heading,
 * whose tag the name must contain. Five right items turn the room edge-on, where the marks are
 * cleared and the next heading is drawn, and then it turns back. Losing the last life, or finding
 * no heading left, ends the game. The turning flag keeps taps out during the turn, and names keeps
 * an item from counting twice under one heading.
 */
#include "cMain.h"

namespace pebblewick::shapes3 {
namespace {

constexpr int kItemsPerHeading = 5;
constexpr int kLives = 5;
constexpr Duration kHalfTurn = 2s;
constexpr Duration kSlide = 2s;

constexpr TextFormat kHeading{.size = 20, .color = 0x333333};
constexpr TextFormat kKeyWord{.size = 20, .color = 0x921519, .underline = true};
constexpr TextFormat kScore{.size = 17, .color = 0x333333};
/// The middle of the heading's left edge once it has slid in; low enough for a whole speaker.
constexpr Point kHeadingPlace{5, 26};

}  // namespace

cMain::cMain(const Launch& launch)
    : GameFrame(launch, {.record = "groupFractions",
                         .speaker = cAudioComp::Form::cAudio,
                         .designSize = {640, 450}}),
      headingText(scene, kHeading, anchor::kLeft),
      scoreText(scene, kScore, anchor::kBottomRight),
      tries(scene, {.lives = kLives, .onEdge = true, .fliesInFront = true}) {
  // showMark needs a free clip each time: a heading takes at most five right taps, and the whole
  // game at most kLives wrong ones.
  for (int i = 0; i < kItemsPerHeading; ++i) right.emplace_back(scene, "cRight").setScale(0.5);
  for (int i = 0; i < kLives; ++i) wrong.emplace_back(scene, "cWrong").setScale(0.5);
}

void cMain::init() {
  addBackdrop("cBackground");
  add(startScene, centre());
  add(playBtn, centre()).setScale(0.7);
  playBtn.onTap(play, [this] {
    startScene.remove();
    playBtn.remove();
    addItems();
  });
}

void cMain::addItems() {
  add(room).setScale(0.5);
  room.align(anchor::kBottom, {centre().x, gameHeight - 15});
  room.on(Pointer::Tap, play, [this](const PointerEvent& tap) { onClick(tap); });
  add(headingText);
  add(scoreText, {gameWidth - 5, gameHeight});
  // A mark lies over its item and must not catch the taps meant for the room.
  add(marks).pointing = Pointing::Ignored;
  tries.addBees();
  addBackButton(*this);
  add(audioBtn).visible = false;
  setCategory();
}

void cMain::setCategory() {
  const int number = category.draw(random);
  scene.log(std::to_string(number));
  // The drawn numbers count from 1, the array from 0.
  currentCategory = &kHeadings[number - 1];
  audioBtn.music = scene.sound("cAudio" + std::to_string(number));

  headingText.setText(currentCategory->sentence);
  // The first occurrence is the one underlined: for the heading with "on" that is characters 24
  // and 25.
  const std::size_t keyWord = currentCategory->sentence.find(currentCategory->keyWord);
  headingText.setFormat(kKeyWord, keyWord, keyWord + currentCategory->keyWord.size());
  slideHeadingIn();
}

void cMain::slideHeadingIn() {
  headingText.visible = true;
  headingText.moveTo({gameWidth, kHeadingPlace.y});
  animate(scene, kSlide).move(headingText, kHeadingPlace).then([this] {
    // Quick fingers can be done with a heading before it has arrived.
    if (!headingText.visible || playEnded()) return;
    audioBtn.placeBeside(headingText);
    audioBtn.visible = true;
    // A word said for a tap while the heading came in is let finish first.
    feedback.afterVoice(play, [this] {
      if (headingText.visible && !turning) audioBtn.playMusic();
    });
  });
}

void cMain::onClick(const PointerEvent& tap) {
  // The walls, the floor and the furniture are one picture, and no item.
  if (turning || &tap.target == &room.child("room")) return;
  const std::string& item = tap.target.name;
  scene.log(item);
  // A repeated tap is ignored, whether the item was right or wrong.
  if (!names.insert(item).second) return;
  currentCategory->fits(item) ? playRight(tap.at) : playWrong(tap.at);
}

void cMain::playRight(Point finger) {
  feedback.right();
  scoreText.show(++score);
  showMark(right, finger);
  // The score runs on across the headings, so each multiple of five ends one: 5, 10, 15.
  if (score % kItemsPerHeading == 0) nextCategory();
}

void cMain::playWrong(Point finger) {
  feedback.wrong();
  tries.fly();
  showMark(wrong, finger);
  if (tries.allGone()) gameOver(Ending::LivesOut);
}

void cMain::showMark(std::deque<Clip>& pool, Point finger) {
  marks.add(*std::ranges::find_if_not(pool, &Node::onStage), fromStage(finger));
}

void cMain::nextCategory() {
  turning = true;
  names.clear();
  headingText.visible = backBtn.visible = audioBtn.visible = false;
  animate(play, kHalfTurn, Ease::StrongIn).to(room.rotationY, 90).then([this] {
    onFirstTweenFinish();
  });
}

void cMain::onFirstTweenFinish() {
  if (category.empty()) return gameOver(Ending::AllDone);
  marks.removeChildren();
  // Edge-on, the jump cannot be seen, and it spares the child the room's mirror image.
  room.rotationY += 180;
  scene.log(std::to_string(std::lround(room.rotationY)));
  animate(play, kHalfTurn, Ease::StrongOut).to(room.rotationY, 360).then([this] {
    // 360 shows the same view as 0, and the next turn again has to run from 0 to 90.
    room.rotationY = 0;
    backBtn.visible = true;
    turning = false;
  });
  // The new heading slides in while the room is still turning back; taps count only once turning
  // is false.
  setCategory();
}

void cMain::gameOver(Ending ending) {
  marks.removeChildren();
  room.visible = false;
  backBtn.remove();
  if (ending == Ending::AllDone) feedback.endPraise();
  showEndPanel(stage, {.frame = ending}, score).moveTo(centre());
}

}  // namespace pebblewick::shapes3

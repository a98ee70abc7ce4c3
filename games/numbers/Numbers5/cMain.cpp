/*
 * Runs nine rounds of comparing two picture boxes. loadObjects draws a question and slides the
 * boxes in, and setWaiting then opens the round for one tap. onClick marks the answer and slides
 * the boxes out, after which the timer's tick loads the next question or ends the game. The stars
 * lit on the way decide the level named at the end.
 */
#include "cMain.h"

namespace pebblewick::numbers5 {
namespace {

constexpr int kIntermediateStars = 6;
constexpr int kExpertStars = 9;

constexpr Point kQuestion{5, 28};
constexpr double kFirstStarX = 30;
constexpr double kStarStep = 65;
constexpr double kStarsBottom = kStage.height - 10;
constexpr double kHalfWidth = kStage.width / 2;

// Nine stars give Expert, six to eight Intermediate, and fewer Beginners.
std::string levelFor(int stars) {
  if (stars >= kExpertStars) return "Expert";
  return stars >= kIntermediateStars ? "Intermediate" : "Beginners";
}

}  // namespace

cMain::cMain(const Launch& launch)
    : GameFrame(launch, {.record = "", .timerRunsInBackground = true}),
      textF(scene, {.size = 20, .color = 0x7F007F}, anchor::kLeft,
            "Which box has more number of objects ?") {}

void cMain::init() {
  add(container);
  addSlides();
  // Nothing starts the timer here: the first question is loaded directly, and onClick starts the
  // timer once the boxes have left.
  timer.every(100ms, [this] { onTick(); });
  loadObjects();
  audioBtn.music = scene.sound("cAudComp");
  audioBtn.playMusic();
}

void cMain::addSlides() {
  container.add(addBackdrop("cCompareBg"));
  container.add(textF, kQuestion);
  container.add(audioBtn).placeBeside(textF);
  addBackButton(container);
  for (PictureBox* box : {&sprite1, &sprite2}) {
    container.add(*box).onTap(play, [this, box] { onClick(*box); });
  }
  for (int i = 0; i < Questions::kCount; ++i) {
    Clip& star = scene.make<Clip>("cStar");
    container.add(star, {kFirstStarX + kStarStep * i, kStarsBottom - star.height() / 2});
    star.visible = false;
    stars.push_back(&star);
  }
}

void cMain::loadObjects() {
  const auto [first, second] = questions.draw(random);
  // The two counts differ, so there is no tie to settle.
  more = second.count > first.count ? &sprite2 : &sprite1;
  objects.releaseUsedObjects();
  sprite1.show(objects.getObject(first.kind, first.count), first.scale);
  sprite2.show(objects.getObject(second.kind, second.count), second.scale);

  setWaiting(false);
  // The start places depend on the boxes' widths and heights, so both boxes must already show
  // their new pictures.
  sprite1.moveTo({-2 * sprite1.width(), centre().y - sprite1.height() / 2});
  sprite2.moveTo({kStage.width + 2 * sprite2.width(), centre().y - sprite2.height() / 2});
  animate(play, 1500ms, Ease::BackInOut)
      .to(sprite1.x, (kHalfWidth - sprite1.width()) / 2)
      .to(sprite2.x, kHalfWidth + (kHalfWidth - sprite2.width()) / 2)
      .then([this] { setWaiting(true); });
}

void cMain::onClick(PictureBox& box) {
  if (!waiting) return;
  // Closes the round before anything else, so a second tap during the exit can't earn another
  // star.
  setWaiting(false);
  marks.addTo(box);
  if (&box == more) {
    feedback.right();
    marks.showTick(box.middle());
    // Stars light from the left without gaps, whichever questions were right. Nine questions with
    // one tap each keep the index within the nine stars.
    stars.at(starCounter++)->visible = true;
  } else {
    feedback.wrongJingle();
    marks.showCross(box.middle());
    wrongAnswer.play();
  }
  // The boxes cross on their way out.
  animate(play, 1s, Ease::StrongInOut)
      .to(sprite1.x, kStage.width + kHalfWidth + 2 * sprite1.width())
      .to(sprite2.x, -kHalfWidth - 2 * sprite2.width())
      .then([this] { timer.start(); });
}

// The back button follows the flag, so it is hidden while the boxes slide.
void cMain::setWaiting(bool isWaiting) { backBtn.visible = waiting = isWaiting; }

void cMain::onTick() {
  // Each start from onClick is meant for one tick, so the timer is reset before the next
  // question's slide begins.
  timer.reset();
  questions.allAsked() ? gameOver() : loadObjects();
}

void cMain::gameOver() {
  container.removeChildren();
  showEndPanel(stage, {.entrance = std::nullopt})
      .textField("result")
      .setText("You have reached " + levelFor(starCounter) + " level");
  if (starCounter >= kIntermediateStars) feedback.endPraise();
}

}  // namespace pebblewick::numbers5

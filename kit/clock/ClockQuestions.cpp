/*
 * Runs a loop: nextQ draws an hour and slides the panel in, judge takes one answer, and slideOut
 * leads back to nextQ until the tries or the hours run out. questionOpen lets taps through only
 * from the panel's arrival to the first answer. Derived games fill in the panel, the input and the
 * demonstration through the virtual methods.
 */
#include "kit/clock/ClockQuestions.h"

namespace pebblewick {
namespace {

constexpr Duration kSlide = 2s;
/// How far beyond the stage's edge the panel waits.
constexpr double kMargin = 10;

}  // namespace

ClockQuestions::ClockQuestions(const Launch& launch, Rules given)
    : GameFrame(launch, {.record = given.record}),
      titleTxt(scene, kHeading, anchor::kTop, given.title),
      rules(std::move(given)),
      scoreTxt(scene, {.size = 18, .color = kHeading.color}) {}

void ClockQuestions::init() {
  addBackdrop("cBG");
  add(scoreTxt, {5, 5});
  add(titleTxt, {centre().x, 5});
  add(game, {centre().x, rules.panelY});
  marks.addTo(game);
  tries.addBees();
  addBackButton(stage);
  loadItems();
  nextQ();
  // Comes after nextQ, so the answer is already drawn, yet before the slide ends and reads
  // tutorialMode, so the demonstration can still keep the question closed.
  if (firstPlay()) addTutorial();
}

void ClockQuestions::nextQ() {
  answer = possibleQ.draw(random);
  marks.hide();
  setUpQuestion();
  slideTo(centre().x, rules.returnsFromLeft ? Ease::StrongIn : Ease::StrongOut, [this] {
    backBtn.visible = true;
    questionOpen = !tutorialMode;
    onArrival();
  });
}

void ClockQuestions::slideOut() {
  slideTo(-kStage.width / 2 - kMargin, Ease::StrongIn, [this] {
    // Moves the panel to the right while it is out of sight; otherwise it would come back from the
    // left.
    if (!rules.returnsFromLeft) game.x = kStage.width + game.width() + kMargin;
    nextQ();
  });
}

void ClockQuestions::slideTo(double end, Ease ease, Action afterwards) {
  backBtn.visible = !rules.backHidesWhileSliding;
  animate(play, kSlide, ease).to(game.x, end).then(std::move(afterwards));
}

void ClockQuestions::takeAnswers(Node& button, Action onAnswerClick) {
  button.onTap(play, [this, onAnswerClick = std::move(onAnswerClick)] {
    if (questionOpen) onAnswerClick();
  });
}

void ClockQuestions::judge(bool right, const Node& button) {
  // Closes the question before anything else, so a second tap during the slide is ignored.
  questionOpen = false;
  hand.remove();
  right ? playRight(button.position()) : playWrong(button.position());
  // Lost tries are tested first: a fifth mistake on the twelfth hour ends as LivesOut, without
  // praise.
  if (tries.allGone()) return gameOver(Ending::LivesOut);
  if (possibleQ.empty()) return gameOver(Ending::AllAsked);
  slideOut();
}

void ClockQuestions::playRight(Point at) {
  scoreTxt.show(++score);
  marks.showTick(at);
  feedback.rightJingle();
  // The present hour left the deck when it was drawn, so an empty deck means that this is the
  // twelfth answer.
  if (!possibleQ.empty() || rules.lastRightVoice) feedback.rightVoice();
}

void ClockQuestions::playWrong(Point at) {
  tries.fly();
  marks.showCross(at);
  feedback.wrongJingle();
  if (!possibleQ.empty() || rules.lastWrongVoice) feedback.wrongVoice();
}

void ClockQuestions::gameOver(Ending ending) {
  if (ending == Ending::AllAsked) feedback.endPraise();
  showEndPanel(stage, {.frame = ending, .entrance = {{.fromScale = 0.01}}, .mist = true}, score);
}

}  // namespace pebblewick

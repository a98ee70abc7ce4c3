#include "cMain.h"

namespace pebblewick::numbers2 {
namespace {

constexpr int kWinningScore = 30;
constexpr int kTicksToNextProblem = 2;

constexpr TextFormat kText{.size = 20, .color = 0x7F007F};
constexpr double kRowY = 175;
constexpr Point kFirstAnswer{189, 333};
constexpr Point kAnswerStep{131, 0};
constexpr Size kAnswerSize{89.5, 89.5};

Point lowerEdgeOf(const Node& tile) { return {tile.x, tile.y + tile.height() / 2}; }

}  // namespace

cMain::cMain(const Launch& launch)
    : GameFrame(launch, {.record = "GTLTET"}),
      drag(
          stage, play,
          {.mayPick = [this](auto&) { return !tutorialMode && !nextProb && !timerVisual.paused(); },
           .onPick = [this](auto&) { marks.hide(); },
           .onDrop = [this](cNumbers& tile) { onDrop(tile); }}),
      scoreTxt(scene, kText),
      msg(scene, kText, anchor::kTop),
      timerVisual(scene, {.seconds = 180, .readOut = {.size = 15, .letterSpacing = 1}}) {}

void cMain::init() {
  loadItems();
  decideNumbers();
  timer.every(1000ms, [this] { onTick(); });
  timer.start();
  if (firstPlay()) addTutorial();
}

void cMain::loadItems() {
  addBackdrop("cBackGround");
  add(scoreTxt, {4, 1});
  add(msg, {320.05, 47.95});
  add(audioBtn);
  add(num1, {136.5, kRowY});
  add(op, {320.5, kRowY});
  add(num2, {504.5, kRowY});
  Point place = kFirstAnswer;
  for (cNumbers& tile : answers) {
    add(tile, std::exchange(place, place + kAnswerStep)).setSize(kAnswerSize);
    drag.allow(tile);
  }

  marks.addTo(stage);
  tries.addBees();
  timerVisual.setScale(0.8);
  stage.add(timerVisual).align(anchor::kBottomRight, {kStage.width - 5, kStage.height - 10});
  timerVisual.pauseOnTap(play, timer);
  timerVisual.timeup.connect(play, [this] { gameOver(Ending::TimeUp); });
  addBackButton(stage);
}

void cMain::decideNumbers() {
  const Problem problem = drawProblem(random);
  scene.log(std::to_string(problem.a) + ":" + std::to_string(problem.b));
  const bool newKind = std::exchange(type, problem.type) != problem.type;
  marks.hide();
  arrow.remove();
  answers[1].visible = type == Problem::Type::Sign;

  if (type == Problem::Type::Sign) {
    instruct("Drag the correct sign", "cDrag", newKind);
    num1.show(problem.a);
    op.await();
    num2.show(problem.b);
    for (std::size_t i = 0; i < answers.size(); ++i) answers[i].show(problem.signs[i]);
  } else {
    instruct("Arrange the numbers correctly", "cArrange", newKind);
    num1.await();
    op.show(problem.signs.front());
    num2.await();
    answers.front().show(problem.a);
    answers.back().show(problem.b);
  }
}

void cMain::instruct(std::string_view words, std::string_view voice, bool spoken) {
  msg.setText(words);
  audioBtn.placeBeside(msg);
  audioBtn.music = scene.sound(voice);
  if (!spoken) return;
  // A word of praise may outlast the wait for the next problem.
  if (praise.playing()) return praise.onEnd(play, [this] { audioBtn.playMusic(); });
  audioBtn.playMusic();
}

void cMain::onDrop(cNumbers& tile) {
  if (type == Problem::Type::Sign) {
    if (tile.overlaps(op)) dropSign(tile);
  } else if (tile.overlaps(num1)) {
    dropNumber(tile, num1, num2);
  } else if (tile.overlaps(num2)) {
    dropNumber(tile, num2, num1);
    arrow.remove();
  }
  drag.sendHome();
}

void cMain::dropSign(const cNumbers& tile) {
  if (!holds(tile.text())) return playWrong();
  op.show(tile.text());
  playRight();
}

void cMain::dropNumber(const cNumbers& tile, cNumbers& slot, cNumbers& otherSlot) {
  slot.show(tile.text());
  // The same number cannot stand on both sides, so it has moved over.
  if (op.text() != "=" && otherSlot.text() == tile.text()) otherSlot.show("");
  if (otherSlot.empty()) return;
  holds(op.text()) ? playRight() : playWrong();
}

bool cMain::holds(const std::string& sign) const {
  return sign == signBetween(num1.number(), num2.number());
}

void cMain::playRight() {
  scoreTxt.show(++score);
  marks.showTick(op.position());
  feedback.rightJingle();
  praise = feedback.rightVoice();
  if (score == kWinningScore) return gameOver(Ending::Won);
  nextProb = timer.count() + kTicksToNextProblem;
}

void cMain::playWrong() {
  marks.showCross(op.position());
  feedback.wrongJingle();
  if (type == Problem::Type::Arrange) {
    num1.await();
    num2.await();
  }
  tries.fly();
  if (tries.allGone()) return gameOver(Ending::LivesOut);
  wrongAnswer.play();
}

void cMain::onTick() {
  timerVisual.update();
  if (playEnded() || timer.count() != nextProb) return;
  nextProb.reset();
  decideNumbers();
}

void cMain::gameOver(Ending ending) {
  audioBtn.stopMusic();
  drag.cancel();
  clearStageAboveGame();
  if (ending == Ending::Won) feedback.endPraise();
  showEndPanel(stage, {.frame = ending, .mist = true}, score);
}

void cMain::addTutorial() {
  if (type == Problem::Type::Sign) {
    cNumbers& sign = *std::ranges::find_if(answers, [this](auto& t) { return holds(t.text()); });
    return demonstrate(sign, op, [this] { playRight(); });
  }
  // The hand places the left number, and leaves the right one to the child.
  cNumbers* left = &answers.front();
  cNumbers* right = &answers.back();
  if (signBetween(left->number(), right->number()) != op.text()) std::swap(left, right);
  demonstrate(*left, num1, [this, right] { add(arrow).aim(right->position(), num2.position()); });
}

void cMain::demonstrate(cNumbers& tile, cNumbers& slot, const Action& afterwards) {
  tutorialMode = true;
  backBtn.visible = false;
  add(hand, lowerEdgeOf(tile));
  hand.carry(play, tile, lowerEdgeOf(slot))
      .then([this, &tile, &slot, home = tile.position()] {
        hand.remove();
        tile.moveTo(home);
        slot.show(tile.text());
        tutorialMode = false;
        backBtn.visible = true;
      })
      .then(afterwards);
}

}  // namespace pebblewick::numbers2

/*
 * Runs comparison problems of two kinds against a clock. decideNumbers() lays out a problem; a
 * dropped tile goes through onDrop() to dropSign() or dropNumber(), which judge the row with
 * holds() once both numbers stand in it. A right answer short of the win sets nextProb, which both
 * locks the tiles and tells onTick() when to draw the next problem; a wrong one keeps the problem
 * open while tries remain. On a first play, a hand demonstrates a move through the same two drop
 * methods, with the tiles locked meanwhile.
 */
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
    // std::exchange hands out the current place and then moves it on, so the tiles stand at x 189,
    // 320 and 451.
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
  const Problem next = drawProblem(random);
  scene.log(std::to_string(next.a) + ":" + std::to_string(next.b));
  // Compared before the new problem replaces the old, so that the instruction is spoken for the
  // first problem and whenever the kind changes.
  const bool newKind = !problem || problem->type != next.type;
  problem = next;
  marks.hide();
  arrow.remove();
  // Two numbers need just the outer tiles, which is why onDrop() can take choice 0 as a and any
  // other as b.
  answers[1].visible = problem->type == Problem::Type::Sign;

  if (problem->type == Problem::Type::Sign) {
    instruct("Drag the correct sign", "cDrag", newKind);
    left = problem->a;
    right = problem->b;
    op.await();
    for (std::size_t i = 0; i < answers.size(); ++i) answers[i].show(problem->signs[i]);
  } else {
    instruct("Arrange the numbers correctly", "cArrange", newKind);
    left.reset();
    right.reset();
    op.show(problem->signs.front());
    answers.front().show(problem->a);
    answers.back().show(problem->b);
  }
  showRow();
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
  const std::size_t choice = choiceOf(tile);
  const int number = choice == 0 ? problem->a : problem->b;
  if (problem->type == Problem::Type::Sign) {
    if (tile.overlaps(op)) dropSign(problem->signs.at(choice));
  } else if (tile.overlaps(num1)) {
    dropNumber(number, left, right);
  } else if (tile.overlaps(num2)) {
    dropNumber(number, right, left);
    arrow.remove();
  }
  drag.sendHome();
}

std::size_t cMain::choiceOf(const cNumbers& tile) const {
  const auto found = std::ranges::find(answers, &tile, [](const cNumbers& t) { return &t; });
  return static_cast<std::size_t>(found - answers.begin());
}

void cMain::dropSign(const std::string& sign) {
  if (!holds(sign)) return playWrong();
  op.show(sign);
  playRight();
}

// `side` is where the number was dropped, left or right, and `otherSide` is the opposite one. With
// 7 and 12 around ">", 7 dropped left and then right empties the left again; 12 dropped left then
// completes the row, and 12 > 7 is judged.
void cMain::dropNumber(int number, std::optional<int>& side, std::optional<int>& otherSide) {
  side = number;
  // The same number cannot stand on both sides, so it has moved over.
  if (problem->signs.front() != "=" && otherSide == number) otherSide.reset();
  showRow();
  if (!otherSide) return;
  holds(problem->signs.front()) ? playRight() : playWrong();
}

void cMain::showRow() {
  left ? num1.show(*left) : num1.await();
  right ? num2.show(*right) : num2.await();
}

// Both sides must be set: a Sign problem fills them at the start, and dropNumber() returns before
// asking while one is empty.
bool cMain::holds(const std::string& sign) const { return sign == signBetween(*left, *right); }

void cMain::playRight() {
  scoreTxt.show(++score);
  marks.showTick(op.position());
  feedback.rightJingle();
  praise = feedback.rightVoice();
  if (score == kWinningScore) return gameOver(Ending::Won);
  // At count 41 this gives 43, so with ticks a second apart the wait is between one and two
  // seconds.
  nextProb = timer.count() + kTicksToNextProblem;
}

void cMain::playWrong() {
  marks.showCross(op.position());
  feedback.wrongJingle();
  if (problem->type == Problem::Type::Arrange) {
    left.reset();
    right.reset();
    showRow();
  }
  tries.fly();
  if (tries.allGone()) return gameOver(Ending::LivesOut);
  wrongAnswer.play();
}

void cMain::onTick() {
  timerVisual.update();
  // An empty nextProb equals no count, so nothing is drawn while a problem is open. playEnded() is
  // asked after the clock's update, since time running out ends the game.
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
  if (problem->type == Problem::Type::Sign) {
    const auto sign = std::ranges::find_if(problem->signs, [this](auto& s) { return holds(s); });
    cNumbers& tile = answers.at(static_cast<std::size_t>(sign - problem->signs.begin()));
    // dropSign() treats this like the child's own drop, so the demonstration scores a point and
    // brings on the next problem.
    return demonstrate(tile, op, [this, chosen = *sign] { dropSign(chosen); });
  }
  // The hand places the left number, and leaves the right one to the child.
  const bool inOrder = signBetween(problem->a, problem->b) == problem->signs.front();
  // For 4 and 9 around ">", signBetween(4, 9) is "<", so the 9 on the last tile goes left first.
  cNumbers& first = inOrder ? answers.front() : answers.back();
  const cNumbers& second = inOrder ? answers.back() : answers.front();
  demonstrate(first, num1, [this, &second, number = inOrder ? problem->a : problem->b] {
    dropNumber(number, left, right);
    add(arrow).aim(second.position(), num2.position());
  });
}

void cMain::demonstrate(cNumbers& tile, const cNumbers& slot, const Action& place) {
  tutorialMode = true;
  backBtn.visible = false;
  add(hand, lowerEdgeOf(tile));
  hand.carry(play, tile, lowerEdgeOf(slot)).then([this, &tile, place, home = tile.position()] {
    hand.remove();
    tile.moveTo(home);
    tutorialMode = false;
    backBtn.visible = true;
    place();
  });
}

}  // namespace pebblewick::numbers2

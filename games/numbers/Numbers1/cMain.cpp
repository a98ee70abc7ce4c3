/*
 * Plays rounds that pass through three phases. showNumbers() raises the boards and opens them to
 * taps; a right tap starts the hammer, whose blow folds the boards, and the end of the fold starts
 * a short pause that onTick() ends with the next question. A wrong tap leaves the phase as it is,
 * so the child can tap again until the tries are gone. Boards are raised and folded by the same
 * call, so a round must make it once for each, or they fall out of step.
 */
#include "cMain.h"

namespace pebblewick::numbers1 {
namespace {

constexpr int kWinningScore = 25;
constexpr int kStreakLength = 10;
constexpr int kPauseTicks = 5;
/// The banner fades out or in over this many ticks, and goes after the last of its ticks.
constexpr int kFadeTicks = 10;
constexpr int kBannerTicks = 51;

constexpr std::string_view kLead = "Hit the number ";
constexpr TextFormat kQuestion{.size = 24, .color = 0x02498A};
constexpr TextFormat kKeyWords{.size = 24, .color = 0x7F007F};
constexpr TextFormat kTopText{.size = 20, .color = kWhite, .bold = false};
constexpr TextFormat kBanner{.size = 20, .color = kWhite};
constexpr std::array<double, kBoardCount> kBoardX = {84.6, 203.15, 321, 437.6, 555.85};
constexpr double kBoardY = 325;
constexpr double kTopTextY = 29;
constexpr Size kPlatePadding{16, 4};

}  // namespace

cMain::cMain(const Launch& launch)
    : GameFrame(launch,
                {.record = "cowboy", .bestField = "highScore", .timerRunsInBackground = true}),
      scoreText(scene, kTopText, anchor::kLeft),
      streakText(scene, kBanner),
      highscoreText(scene, kTopText, anchor::kRight, "Highscore : "),
      questionText(scene, kQuestion) {}

void cMain::init() {
  addBackdrop("cBackGround");
  add(scoreText, {42, kTopTextY});
  add(streakText, {320, kTopTextY});
  add(highscoreText, {582, kTopTextY}).showBest(storedBest());
  for (std::size_t i = 0; i < boards.size(); ++i) add(boards.at(i), {kBoardX.at(i), kBoardY});
  add(questionText, {320, 300});
  add(audioBtn).music = scene.sound("cForm");
  addBackButton(*this);
  add(wrongSign).visible = false;
  wrongSign.pointing = Pointing::Ignored;
  tries.addBees();
  add(hammer);
  cursor = Cursor::Hidden;

  on(Pointer::Tap, play, [this](const PointerEvent& tap) { boardClick(tap); });
  hammer.struck.connect(play, [this] { putBoardsBack(); });
  // The boards fold together, so the last one speaks for them; listening to each would ask for the
  // next question five times.
  boards.back().nextQ.connect(play, [this] { showNextQuestion(); });
  timer.every(100ms, [this] { onTick(); });
  showNumbers();
}

void cMain::showNumbers() {
  phase = Phase::Asking;
  num = numbers.draw(random);
  questionText.write(std::string(kLead) + spellNumber(num));
  questionText.textF.setFormat(kKeyWords, kLead.size());
  questionText.addBox(kPlatePadding);

  hole.visible = false;
  const auto numerals = drawNumerals(random, num);
  for (std::size_t i = 0; i < boards.size(); ++i) {
    boards.at(i).setNumber(numerals.at(i));
    boards.at(i).playAnim();
  }

  audioBtn.stopMusic();
  audioBtn.placeBeside(questionText);
  audioBtn.nextAudio = scene.sound("cNumber" + std::to_string(num));
  audioBtn.playMusic();
}

void cMain::boardClick(const PointerEvent& tap) {
  wrongSign.visible = false;
  auto* board = dynamic_cast<cMetalBoard*>(&tap.target);
  if (!board || phase != Phase::Asking) return;
  audioBtn.stopMusic();
  // The hole goes onto the tapped board now but stays hidden until the hammer's blow, when
  // putBoardsBack() shows it.
  board->attach(hole, tap.at);
  board->number() == num ? playRight(tap.at) : playWrong(*board);
}

void cMain::playRight(Point at) {
  phase = Phase::Striking;
  ++score;
  // The point for this answer is added before the doubling: ten right from the start give 10, then
  // 20.
  if (++streak % kStreakLength == 0) {
    score *= 2;
    streakText.setText("You are on a Streak. \nScore doubled");
  }
  scoreText.show(score);
  hammer.strike(at);
  praise = feedback.rightVoice();
}

void cMain::playWrong(const cMetalBoard& board) {
  streak = 0;
  wrongSign.moveTo({board.x, board.y - board.height()});
  wrongSign.visible = true;
  tries.fly();
  feedback.wrongJingle();
  if (tries.allGone()) return gameOver(Ending::Lost);
  feedback.wrongVoice();
}

void cMain::putBoardsBack() {
  hole.visible = true;
  scene.sound("cGunShot").play();
  for (cMetalBoard& board : boards) board.playAnim();
}

void cMain::showNextQuestion() {
  // A doubling can jump past the winning score, as from 14 to 30, so a test for equality would
  // miss it.
  if (score >= kWinningScore) return gameOver(Ending::Won);
  phase = Phase::Pause;
  timer.reset();
  timer.start();
}

void cMain::onTick() {
  // The next question waits for the praise, which may outlast the pause.
  if (phase == Phase::Pause && timer.count() >= kPauseTicks && !praise.playing()) showNumbers();
  if (!streakText.text().empty()) blinkBanner();
  // The timer serves both the pause and the banner, so it stops only when neither needs it.
  if (phase != Phase::Pause && streakText.text().empty()) timer.stop();
}

void cMain::blinkBanner() {
  if (++blinkTicks > kBannerTicks) {
    blinkTicks = 0;
    streakText.setText("");
  }
  // A triangle wave over 20 ticks: tick 5 gives 0.5, tick 10 gives 0 and tick 20 is back at 1.
  streakText.alpha = std::abs(blinkTicks % (2 * kFadeTicks) - kFadeTicks) / double{kFadeTicks};
}

void cMain::gameOver(Ending ending) {
  // The arrow also keeps the hammer away, since followMouse() runs between strikes and would show
  // it again where the cursor is Hidden.
  cursor = Cursor::Arrow;
  hammer.visible = questionText.visible = false;
  for (cMetalBoard& board : boards) board.visible = false;
  if (ending == Ending::Won) feedback.endPraise();
  showEndPanel(*this, {.symbol = "cMsg", .frame = ending, .entrance = {}}, score);
}

}  // namespace pebblewick::numbers1

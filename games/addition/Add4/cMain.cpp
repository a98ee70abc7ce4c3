/*
 * Runs an intro and then a walk, in which a gate passes through the states Away, Approaching,
 * Shut, Opening and Leaving. The current frame of the map calls up the next gate, and a 10 ms tick
 * slides it along until haltAtGate stops the walk and sets a question. The right card opens the
 * gate, whose last frame calls onMove to set the walk going again. Meanwhile timerStopped holds
 * back the distance and the gate but not the clock. The walk ends in reachSchool or gameOver.
 */
#include "cMain.h"

#include "cSchool.h"

namespace pebblewick::add4 {
namespace {

constexpr int kTotalQ = 15;
constexpr int kStreakForBonus = 5;
constexpr int kTicksPerMetre = 10;
constexpr double kMaxSpeed = 15;
constexpr double kSpeedGain = 0.3;
constexpr double kLoopVolume = 0.3;

// Along the road, in the scene's coordinates.
constexpr double kGateEntry = 428;
constexpr double kGateExit = -403;
constexpr double kHaltingGap = 250;

constexpr TextFormat kText{.size = 24, .color = 0x111111};
/// Low enough for the speaker beside it to be whole.
constexpr Point kHeading{320, 25};
constexpr double kSpeakerGap = 5;
/// How far the subtraction's top lies above the scene's bottom.
constexpr double kSumOverlap = 32;
/// The map's last frames, in which no gate is due.
constexpr int kHomeStretch = 10;
constexpr double kMapWidth = 150;
constexpr std::array<Point, 4> kSlots{{{80, 280}, {80, 360}, {560, 280}, {560, 360}}};

Rect dragArea(const Card& card) {
  return Rect::spanning(card.width() / 2, card.height() / 2, kStage.width, kStage.height);
}

}  // namespace

cMain::cMain(const Launch& launch)
    : GameFrame(launch, {.record = "goToSchool", .speaker = cAudioComp::Form::cAudio}),
      textF(scene, kText),
      distText(scene, kText, anchor::kBottom),
      drag(stage, walk,
           {.grip = Grip::Origin,
            .mayPick =
                [this](auto&) {
                  // Only a shut gate allows a drag, so no second card can be tried while it opens;
                  // a pause and the demonstrating hand bar it too.
                  return gateState == Gate::Shut && timer.running() &&
                         tutMode != Tutorial::Demonstration;
                },
            .within = dragArea,
            .onPick =
                [this](Card& card) {
                  marks.hide();
                  card.cursor = Cursor::Hand;
                },
            .onDrop = [this](Card& card) { onUp(card); }}) {
  audioBtn.setScale(0.5);
  audioBtn.bgMusic = {scene.sound("cAudio6"), kLoopVolume};
  audioBtn.backMusic = {scene.sound("cAudio7"), kLoopVolume};
}

void cMain::init() {
  addBackdrop("cIntro");
  add(map, centre()).setScale(0.5);
  add(textF, kHeading).setText("Guide Alex to his School");
  add(audioBtn).placeBeside(textF, kSpeakerGap);
  add(scene.make<Clip>("cPlay"), {320, 375});
  audioBtn.music = scene.sound("cAudio5");
  audioBtn.playMusic();
  onTap(intro, [this] { onPlay(); });
}

void cMain::onPlay() {
  intro.close();
  cursor.reset();
  removeChildren();
  audioBtn.stopMusic();
  tutMode = record.get("mode") != 0 ? Tutorial::None : Tutorial::Demonstration;
  loadItems();

  road.gotoAndPlay(1);
  player.gotoAndPlay(1);
  map.gotoAndPlay(1);
  gate.onFrame(gate.totalFrames(), walk, [this] { onMove(); });
  // The animations run by themselves and not from onTick, so a pause of the timer has to hold them
  // too.
  timer.tickingChanged.connect(walk, [this] {
    anim.hold(!timer.ticking());
    map.hold(!timer.ticking());
  });
  timer.every(10ms, [this] { onTick(); });
  timer.start();
  audioBtn.playBgMusic();
  audioBtn.playBackMusic();
}

void cMain::loadItems() {
  add(container);
  container.add(anim, {386, 160});
  container.add(textF).setText("");
  textF.setFontSize(22);
  container.add(qTextF, {320, anim.bounds().bottom() - kSumOverlap});
  container.add(audioBtn).visible = false;
  container.add(map, {565, 140}).setWidth(kMapWidth);
  map.scaleY = map.scaleX;
  container.add(distText, {map.x, map.bounds().y});
  container.add(streakText, {320, 85}).visible = false;
  container.add(marks.wrong);
  // On the plate the tick slides off with the gate, while the cross lies in the container, at the
  // position of a card.
  plate.add(marks.right);
  for (Card& card : opts) drag.allow(card);

  tries.addBees();
  container.add(timerVisual, {timerVisual.width() / 2 + 5, 1.5 * timerVisual.height() - 50});
  timerVisual.pauseOnTap(walk, timer);
  timerVisual.timeup.connect(walk, [this] { gameOver(Ending::TimeUp); });
  addBackButton(container);
  backBtn.visible = tutMode == Tutorial::None;
}

void cMain::onTick() {
  timerVisual.onTick(timer.count());
  if (playEnded() || timerStopped) return;

  // The frame that ends a pause may have no tick, so a checkpoint can already lie behind.
  const int interval = (map.totalFrames() - kHomeStretch) / kTotalQ;
  // Were the map 310 frames long, the interval would be (310 - 10) / 15 = 20, and gates would fall
  // due at frames 20, 40 and so on up to 300. The map needs at least 25 frames, or the interval is
  // zero and can't divide.
  if (gateState == Gate::Away && map.currentFrame() / interval > gatesMet) {
    audioBtn.stopMusic();
    gateState = Gate::Approaching;
    ++gatesMet;
  }
  moveGate();
  // A metre is ten ticks, about 100 ms; ticks under timerStopped have returned above and add none.
  if (timer.count() % kTicksPerMetre == 0) distText.setText(std::to_string(++dist) + " m");
  // The gate that the demonstration opens adds nothing to the score, so a first play can come to
  // the map's last frame with too few points.
  if (score == kTotalQ || map.currentFrame() == map.totalFrames()) reachSchool();
}

void cMain::moveGate() {
  if (gateState == Gate::Approaching) {
    gate.x -= speed;
    // The gate moves in whole steps, so it can halt up to one step nearer than the gap.
    if (gate.x - player.x <= kHaltingGap) haltAtGate();
  } else if (gateState == Gate::Leaving) {
    gate.x -= speed;
    if (gate.x < kGateExit) putGateAway();
  }
}

void cMain::haltAtGate() {
  gateState = Gate::Shut;
  timerStopped = true;
  player.gotoAndPlay("stop");
  road.stop();
  map.stop();
  setText();
  chooseShapes();
  // demonstrate changes tutMode only when the hand has finished its four seconds, so the test
  // below fails at this gate and the hint waits for the next.
  if (tutMode == Tutorial::Demonstration) demonstrate();
  if (tutMode == Tutorial::Hint) hint();
}

void cMain::setText() {
  question = drawQuestion(random);
  qTextF.ask(question);
  textF.setText("Drag the correct answer");
  audioBtn.visible = true;
  audioBtn.placeBeside(textF, kSpeakerGap);
  audioBtn.allowTaps();
  // onTick has already counted this gate, so 1 means the first, the one gate at which the prompt
  // plays unasked.
  if (gatesMet > 1) return;
  audioBtn.music = scene.sound("cAudio4");
  audioBtn.playMusic();
}

void cMain::chooseShapes() {
  std::vector<Point> slots(kSlots.begin(), kSlots.end());
  for (std::size_t i = 0; i < opts.size(); ++i) {
    // Taking the slot out of the list keeps two cards from sharing it. The slots are shuffled but
    // the cards are not: the answer, options[0], stays on the first card, as answerCard expects.
    container.add(opts[i], random.takeFrom(slots)).show(question.options[i]);
  }
}

void cMain::onUp(Card& card) {
  // Read before sendHome, which takes the card away from the gate.
  const bool onGate = card.overlaps(gate);
  card.cursor = Cursor::Button;
  drag.sendHome();
  arrow.bringToFront();
  if (!onGate) return;
  if (&card != &answerCard()) return playWrong(card);
  playRight();
}

void cMain::playRight() {
  qTextF.solve(question);
  openGate();
  ++score;
  if (++streak == kStreakForBonus) {
    streak = 0;
    timerVisual.increaseTime(streakText);
  }
  feedback.right();
  // Fifteen right answers raise the speed from 10 to 14.5.
  if (speed < kMaxSpeed) speed += kSpeedGain;
}

void cMain::playWrong(const Card& card) {
  marks.showCross(card.position());
  player.gotoAndPlay("nod");
  feedback.wrong();
  streak = 0;
  tries.fly();
  if (tries.allGone()) gameOver(Ending::LivesOut);
}

void cMain::openGate() {
  gateState = Gate::Opening;
  // The card vanishes as its number appears on the plate; Card::show makes it visible again at the
  // next gate.
  answerCard().visible = false;
  plate.textField("textF").setText(answerCard().textF.text());
  marks.showTick({0, 0});
  arrow.remove();
  gate.play();
}

void cMain::onMove() {
  gateState = Gate::Leaving;
  timerStopped = false;
  audioBtn.visible = false;
  textF.setText("");
  qTextF.setText("");
  player.gotoAndPlay(1);
  road.play();
  map.play();
}

void cMain::putGateAway() {
  gateState = Gate::Away;
  gate.x = kGateEntry;
  gate.gotoAndStop(1);
  plate.textField("textF").setText("");
  marks.hide();
  for (Card& card : opts) card.remove();
}

void cMain::demonstrate() {
  container.add(mouseHand, answerCard().position());
  mouseHand.carry(walk, answerCard(), plate.toStage({0, 0}), 4s).then([this] {
    tutMode = Tutorial::Hint;
    timerStopped = false;
    backBtn.visible = true;
    mouseHand.remove();
    openGate();
    feedback.rightJingle();
  });
}

void cMain::hint() {
  tutMode = Tutorial::None;
  container.add(arrow).aim(answerCard().position(), anim.position());
  // Saved at the hint and not at the demonstration, so a player who leaves between the two sees
  // the demonstration again.
  record.put("mode", 1);
}

void cMain::reachSchool() {
  // Closed first, so that neither the clock's end nor the gate's last frame can call back into a
  // walk that is being taken down.
  walk.close();
  container.removeChildren();
  tries.removeBees();

  cSchool& school = container.add(scene.make<cSchool>(keepBest(score)), centre());
  timer.every(20ms, [&school] { school.onTick(); });
  timer.start();
  audioBtn.playClapMusic(scene.sound("cChildrenClap"));
  feedback.endPraise();

  Clip& next = scene.make<Clip>("cNext");
  container.add(next, {kStage.width - next.width(), 200}).onTap(scene, [this] { leave(); });
}

void cMain::gameOver(Ending ending) {
  audioBtn.fallSilent();
  container.remove();
  tries.removeBees();
  addBackdrop("cBackGround");
  showEndPanel(*this, {.frame = ending}, score);
}

}  // namespace pebblewick::add4

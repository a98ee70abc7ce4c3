/*
 * Wires up what the games share, and splits ownership in two: play holds what must stop when a
 * round ends, and scene holds what goes on, such as the back button and the end panel. Showing the
 * panel closes play, and its buttons then lead to leave() or playAgain(), which stop the speaker
 * and emit exitGame or reload.
 */
#include "kit/frame/GameFrame.h"

namespace pebblewick {

GameFrame::GameFrame(const Launch& launch, const Setup& setup)
    : Game(launch),
      record(launch.runtime.devices.store, setup.record),
      audioBtn(scene, setup.speaker),
      bestField(setup.bestField),
      timerRunsInBackground(setup.timerRunsInBackground) {
  gameWidth = setup.designSize.width;
  gameHeight = setup.designSize.height;
  backBtn.name = "backGame";
  backBtn.setScale(0.3);
  backBtn.onTap(scene, [this] { goBack(); });
}

// An entry is null while there is no music yet, or when the timer is meant to run on in the
// background.
Game::Pausables GameFrame::pausables() {
  return {&audioBtn, music ? &*music : nullptr, timerRunsInBackground ? nullptr : &timer};
}

Clip& GameFrame::addBackdrop(std::string_view symbol) {
  return add(scene.make<Clip>(symbol), centre());
}

void GameFrame::addBackButton(Node& parent, Corner corner) {
  parent.add(backBtn);
  const Size area = areaOf(parent);
  corner == Corner::TopRight ? backBtn.align(anchor::kTopRight, {area.width - 5, 5})
                             : backBtn.align(anchor::kBottomLeft, {5, area.height - 5});
}

bool GameFrame::firstPlay(const std::string& flag) {
  if (record.get(flag) != 0) return false;
  record.put(flag, 1);
  return true;
}

EndPanel& GameFrame::showEndPanel(Node& parent, const EndPanel::Setup& setup) {
  endPlay();
  const Point middle = areaOf(parent).centre();
  if (setup.mist) {
    Clip& mist = parent.add(scene.make<Clip>("cEndMist"), middle);
    mist.pointing = Pointing::Ignored;
    mist.alpha = 0;
    animate(scene, 500ms).to(mist.alpha, 1);
  }
  EndPanel& endMsg = parent.add(scene.make<EndPanel>(setup), middle);
  endMsg.playAgainTapped.connect(scene, [this] { playAgain(); });
  endMsg.leaveTapped.connect(scene, [this] { leave(); });
  return endMsg;
}

EndPanel& GameFrame::showEndPanel(Node& parent, const EndPanel::Setup& setup, int score) {
  EndPanel& endMsg = showEndPanel(parent, setup);
  // The panel shows the earlier best, even when beaten: with a best of 40, a score of 55 is stored
  // but 40 is shown.
  endMsg.showScores(score, keepBest(score).toBeat());
  return endMsg;
}

// Removes from the back until two children remain, so it relies on the first two being the ones to
// keep.
void GameFrame::clearStageAboveGame() {
  while (stage.children().size() > 2) stage.children().back()->remove();
}

void GameFrame::leave() {
  audioBtn.stopMusic();
  exitGame.emit();
}

void GameFrame::playAgain() {
  audioBtn.stopMusic();
  reload.emit();
}

Size GameFrame::areaOf(const Node& parent) const {
  return contains(parent) ? Size{gameWidth, gameHeight} : kStage;
}

}  // namespace pebblewick

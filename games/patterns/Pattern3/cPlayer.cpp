/*
 * Moves the player from brick to brick in steps: swingTo makes the request, and stepSwing, run
 * once a tick, throws the line, lengthens it until it touches the brick, and waits out the pull.
 * The pull itself is a tween; its end clears the brick's moving flag, which is how the next step
 * learns of the landing.
 */
#include "cPlayer.h"

#include <utility>

#include "platform/time/Tween.h"

namespace pebblewick::pattern3 {
namespace {

/// Between the ground and the player's bounds; its legs are drawn in it.
constexpr double kLegRoom = 25;
/// Pixels a tick.
constexpr double kLineSpeed = 10;

}  // namespace

cPlayer::cPlayer(Scene& scene, const Owner& owner)
    : Clip(scene, "cPlayer"), line(scene, "cLine"), pulls(owner) {
  line.visible = false;
  gotoAndStop("stand");
}

void cPlayer::standOn(const cBlock& ground) {
  // Positions are centres and y grows downwards: ground at y 400 and 40 high, under a player 100
  // high, gives 400 - 20 - 50 - 25 = 305.
  moveTo({ground.x, ground.y - ground.height() / 2 - height() / 2 - kLegRoom});
}

void cPlayer::moveArm(Point onStage) {
  child("arm").rotation = (toStage({}) - onStage).direction() + 90;
}

void cPlayer::swingTo(cBrick& target) {
  prevBrick = std::exchange(present, &target);
  if (prevBrick) prevBrick->moving = true;
  target.moving = true;
  destSet = Swing::Requested;
}

void cPlayer::stepSwing() {
  switch (destSet) {
    case Swing::None: break;
    case Swing::Requested: throwLine(); break;
    case Swing::LineGrowing: growLine(); break;
    case Swing::Pulled: awaitLanding(); break;
  }
}

void cPlayer::throwLine() {
  gotoAndStop("stand");
  moveArm(present->toStage({}));
  line.visible = true;
  line.moveTo(position());
  line.rotation = (present->position() - position()).direction();
  line.setWidth(lineLength = kLineSpeed);
  destSet = Swing::LineGrowing;
}

void cPlayer::growLine() {
  line.setWidth(lineLength += kLineSpeed);
  if (!line.overlaps(*present)) return;

  // The line has caught, and runs from the brick back to the player from now on.
  line.moveTo(present->position());
  line.rotation += 180;
  if (prevBrick) prevBrick->moving = false;
  destSet = Swing::Pulled;
  bounce();
}

void cPlayer::bounce() {
  gotoAndStop("fly");
  animate(pulls, 1s, Ease::StrongIn)
      .move(*this, present->position())
      .onChange([this] { line.setWidth((position() - present->position()).length()); })
      .then([this] {
        present->moving = false;
        present->showCounted();
        standOn(*present);
        gotoAndPlay("land");
      });
}

void cPlayer::awaitLanding() {
  if (!riding()) return;
  line.visible = false;
  // The state is cleared before the signal, so a listener that asks for another swing at once does
  // not have its request overwritten.
  destSet = Swing::None;
  arrived.emit();
}

}  // namespace pebblewick::pattern3

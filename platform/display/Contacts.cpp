/*
 * Filters the contacts of a mouse and fingers into the single pointer that the stage knows. `down`
 * chooses a leader, and `moved` and `up` pass on only what the leader does. A leader that has
 * rested long enough is dropped from the stage before the next contact is pressed.
 */
#include "platform/display/Contacts.h"

namespace pebblewick {
namespace {

constexpr Rect kStageArea{0, 0, kStage.width, kStage.height};
constexpr Duration kPalmRest = 1500ms;
constexpr double kPalmWobble = 10;

PointerDevice deviceOf(Contacts::Id id) {
  return id == Contacts::kMouse ? PointerDevice::Mouse : PointerDevice::Finger;
}

}  // namespace

void Contacts::down(Id id, Point at) {
  Stage& stage = runtime_.stage;
  if (!kStageArea.contains(at)) return;
  // Whatever the system last said, an app that is being touched is in front.
  runtime_.setActive(true);
  if (stage.pointerDown()) {
    if (id != leader_ && !leaderRests()) return;
    stage.losePointer();
  }
  leader_ = id;
  downAt_ = at;
  downTime_ = runtime_.scheduler.now();
  travelled_ = false;
  stage.press(at, deviceOf(id));
}

void Contacts::moved(Id id, Point at) {
  // With nothing pressed only the mouse may move, as it can hover; a finger that lost the lead
  // stays ignored.
  if (id != (runtime_.stage.pointerDown() ? leader_ : kMouse)) return;
  travelled_ = travelled_ || (at - downAt_).length() > kPalmWobble;
  runtime_.stage.move(kStageArea.clamp(at), deviceOf(id));
}

void Contacts::up(Id id, Point at) {
  if (id == leader_) runtime_.stage.release(kStageArea.clamp(at));
}

void Contacts::mouseLeft() {
  if (!runtime_.stage.pointerDown()) runtime_.stage.losePointer();
}

bool Contacts::leaderRests() const {
  // A finger still for 1500 ms gives way, but one that ever strayed more than 10 from where it
  // landed does not.
  return leader_ != kMouse && !travelled_ && !runtime_.stage.dragged() &&
         runtime_.scheduler.now() - downTime_ >= kPalmRest;
}

}  // namespace pebblewick

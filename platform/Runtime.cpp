#include "platform/Runtime.h"

namespace pebblewick {

void Runtime::setActive(bool active) {
  if (active == active_) return;
  active_ = active;
  if (active) return activated.emit();
  stage.losePointer();
  deactivated.emit();
}

void Runtime::runFrame() {
  scheduler.runFrame();
  audio.update();
  stage.refreshHover();
  retired_.clear();
}

}  // namespace pebblewick

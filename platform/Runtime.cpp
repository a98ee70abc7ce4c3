#include "platform/Runtime.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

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
  if (retired_.empty()) return;
  retired_.clear();
#if defined(__GLIBC__)
  // What a game leaves free lies all through the C library's heaps, which would keep it in memory
  // for good: the next game seldom needs its pieces as they are. Handing it back takes about a
  // millisecond.
  malloc_trim(0);
#endif
}

}  // namespace pebblewick

/*
 * Measures how far a node must shift to clear the screen, and animates it from or to that place.
 */
#include "platform/display/FlyTransition.h"

namespace pebblewick {
namespace {

/// The position at which `node` has just left the screen on the given side.
Point beyond(const Node& node, ScreenSide side) {
  // `Right` is 6, so the index is 5: column 5 % 3 = 2 shifts past the right edge, row 5 / 3 = 1
  // not at all.
  const int index = static_cast<int>(side) - 1;
  const Rect box = node.stageBounds();
  const std::array shiftsX = {-box.right(), 0.0, kStage.width - box.x};
  const std::array shiftsY = {-box.bottom(), 0.0, kStage.height - box.y};
  const Point onStage = node.toStage({}) + Point{shiftsX.at(index % 3), shiftsY.at(index / 3)};
  // A position is in the parent's coordinates, so the stage point is taken back into them.
  return node.parent() ? node.parent()->fromStage(onStage) : onStage;
}

}  // namespace

Tween flyIn(const Owner& owner, Node& node, ScreenSide from, Duration length, Ease ease) {
  // Read before the node is moved away, or its home would be lost.
  const Point home = node.position();
  node.moveTo(beyond(node, from));
  return animate(owner, length, ease).move(node, home);
}

Tween flyOut(const Owner& owner, Node& node, Duration length, Ease ease, ScreenSide to) {
  return animate(owner, length, ease).move(node, beyond(node, to));
}

}  // namespace pebblewick

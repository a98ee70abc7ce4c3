// What nodes hear of the pointer, which is the mouse or the first finger down.
#pragma once

#include "platform/core/Geometry.h"

namespace pebblewick {

class Node;

enum class Pointer {
  Press,
  /// Every press gets one; it goes to whatever lies under the pointer by then.
  Release,
  /// A press and a release on the same target; sent after the release.
  Tap,
  /// A quick flick; sent to the target of its press, after the release and any tap.
  Swipe,
  Move,
  Over,
  Out,
};

enum class PointerDevice { Mouse, Finger };

/// Goes to its target and then to each node above it, up to the stage.
struct PointerEvent {
  Pointer kind;
  /// In stage coordinates.
  Point at;
  Node& target;
  PointerDevice device;
  /// A release that the child did not mean: the app went to the background, or it was a palm.
  bool lost;
};

/// What it means when the pointer is on a node.
enum class Pointing {
  /// The node is the target, unless one of its children is.
  Target,
  /// The node counts as part of the one that holds it. Its children can still be targets.
  PartOfParent,
  /// The pointer goes through the node and its children to a sibling beneath. With none there, the
  /// node that holds it is the target.
  Ignored,
};

enum class Cursor { Arrow, Button, Hand, Hidden };

}  // namespace pebblewick

// The root of the display tree. It routes the pointer and turns the tree into a draw list.
#pragma once

#include "platform/display/Node.h"
#include "platform/time/Scheduler.h"

namespace pebblewick {

/// How a dragged node hangs on the pointer.
enum class Grip {
  /// By the point at which it was pressed.
  AsPressed,
  /// By its origin, at once.
  Origin,
  /// By its origin, from the first move on.
  OriginOnceMoved,
};

class Stage : public Node {
 public:
  explicit Stage(const Scheduler& scheduler);

  // --- For the app

  /// Where the pointer was last.
  Point pointer() const { return pointer_; }
  bool pointerDown() const { return down_; }
  /// What the pointer is on; null while no finger is down and no mouse is in the window.
  Node* hovered() const { return hovered_.get(); }
  /// What a press at `at` would land on.
  Node& targetAt(Point at);

  /// `node` follows the pointer, with its origin kept `within` a rectangle of its parent, until
  /// `stopDrag`, the next `startDrag` or the close of `owner`.
  void startDrag(const Owner& owner, Node& node, Grip grip, std::optional<Rect> within = {});
  void stopDrag() { drag_.reset(); }
  /// The node that follows the pointer, or null.
  Node* dragged() const;

  /// The event that is being delivered goes no further up the tree, and no tap or swipe follows it.
  void stopEvent() { stopped_ = true; }

  // --- For the back end

  void press(Point at, PointerDevice device);
  void move(Point at, PointerDevice device);
  void release(Point at);
  /// The pointer is gone: a press gets its release, but no tap or swipe.
  void losePointer();
  /// Things move under a resting pointer too, so this runs once a frame.
  void refreshHover();

  Cursor currentCursor() const;
  DrawList drawList() const;

 private:
  /// A pointer to a node that becomes null when the node is destroyed.
  class NodeRef {
   public:
    NodeRef() = default;
    explicit NodeRef(Node& node);
    Node* get() const;

   private:
    std::weak_ptr<Node*> node_;
  };

  struct Drag {
    Owner::Lease lease;
    NodeRef node;
    Point offset;
    std::optional<Rect> within;
  };

  /// Returns false when a listener stopped the event.
  bool send(Pointer kind, Node& target);
  void followPointer();

  const Scheduler& scheduler_;
  /// How many quads the last frame drew: the next is about as long.
  mutable std::size_t quads_ = 0;
  Point pointer_;
  PointerDevice device_ = PointerDevice::Mouse;
  bool present_ = false;
  bool down_ = false;
  bool lost_ = false;
  bool stopped_ = false;
  NodeRef hovered_;
  NodeRef pressed_;
  Point pressedAt_;
  Duration pressTime_{};
  std::optional<Drag> drag_;
};

}  // namespace pebblewick

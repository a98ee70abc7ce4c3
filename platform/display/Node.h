// The display tree. A plain node is a container; clips, text fields and shapes also paint.
//
// The tree does not own its nodes: they are members of whatever shows them, or made by a `Scene`.
// A node that is destroyed leaves the tree by itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/display/DrawList.h"
#include "platform/display/Pointer.h"

namespace pebblewick {

class Node {
 public:
  struct Tint {
    Color color = kBlack;
    double amount = 0;
  };

  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  std::string name;
  double x = 0;
  double y = 0;
  double scaleX = 1;
  double scaleY = 1;
  Angle rotation;
  /// Turns about the horizontal and the vertical axis, seen in perspective.
  double rotationX = 0;
  double rotationY = 0;
  double alpha = 1;
  /// From -1 (black) through 0 (unchanged) to 1 (white).
  double brightness = 0;
  Tint tint;
  bool visible = true;
  Pointing pointing = Pointing::Target;
  /// The mouse pointer's look over this node, and over its children unless they have their own.
  std::optional<Cursor> cursor;

  // --- The tree

  /// Puts `child` in front of the other children, taking it from wherever it was.
  template <class T>
  T& add(T& child) {
    adopt(child);
    return child;
  }
  template <class T>
  T& add(T& child, Point at) {
    child.moveTo(at);
    return add(child);
  }
  /// Takes this node out of its parent, if it has one.
  void remove();
  void removeChildren();
  void bringToFront();

  Node* parent() const { return parent_; }
  /// Back to front.
  const std::vector<Node*>& children() const { return children_; }
  /// Whether `other` is this node or lies inside it.
  bool contains(const Node& other) const;
  /// The nearest node inside this one with that instance name, or null.
  Node* find(std::string_view instanceName) const;
  /// Whether the node is in the stage's tree, hidden or not.
  bool onStage() const;
  /// Whether it is on the stage and neither it nor anything that holds it is hidden.
  bool showing() const;

  // --- Place and size

  Point position() const { return {x, y}; }
  void moveTo(Point p) {
    x = p.x;
    y = p.y;
  }
  /// Moves the node so that the `anchoredAt` of its bounds, such as `anchor::kTopLeft`, lies on
  /// `p`.
  void align(Point anchoredAt, Point p);
  void setScale(double scale) { scaleX = scaleY = scale; }

  /// The bounding box in the parent's coordinates, hidden children included.
  Rect bounds() const;
  Rect stageBounds() const;
  double width() const { return bounds().width; }
  double height() const { return bounds().height; }
  /// Scale the node along its own axes, so that unturned it has that size in its parent.
  void setWidth(double width);
  void setHeight(double height);
  void setSize(Size size);
  /// Whether the two bounding boxes meet on the stage.
  bool overlaps(const Node& other) const { return stageBounds().overlaps(other.stageBounds()); }

  Point toStage(Point local) const;
  Point fromStage(Point onStage) const;

  /// Scales the node so that a layout of `design` size fills the stage. Only places are stretched:
  /// the clips and text fields inside it keep their shape and their size in stage pixels.
  void stretchToStage(Size design);

  // --- The pointer

  /// `listener` takes a `const PointerEvent&`, or nothing.
  template <class Listener>
  void on(Pointer kind, const Owner& owner, Listener listener) {
    pointerEvents_.connect(owner, [kind, listener](const PointerEvent& event) {
      if (event.kind != kind) return;
      if constexpr (std::is_invocable_v<Listener, const PointerEvent&>) {
        listener(event);
      } else {
        listener();
      }
    });
  }
  /// Makes the node a button: it hears taps, and the mouse pointer shows it.
  template <class Listener>
  void onTap(const Owner& owner, Listener listener) {
    cursor = Cursor::Button;
    on(Pointer::Tap, owner, std::move(listener));
  }
  int listenerCount() const { return pointerEvents_.listenerCount(); }

 protected:
  /// What the node paints itself, beneath its children, in its own coordinates.
  virtual Rect ownBounds() const { return {}; }
  virtual bool covers(Point /*local*/) const { return false; }
  virtual void paint(DrawList& /*list*/, const Transform& /*placement*/,
                     const Wash& /*wash*/) const {}

  /// Set by the kinds of node that cancel the stretch of `stretchToStage`.
  bool keepsShape_ = false;
  /// Stands for the bounds of the node and all its children.
  std::optional<Rect> fixedBounds_;

 private:
  friend class Clip;
  friend class Stage;

  /// How a point meets a node.
  struct Hit {
    enum class Touch { None, Through, Solid };
    Touch touch = Touch::None;
    Node* target = nullptr;
  };
  using Flatten = Projection (Transform::*)() const;

  void adopt(Node& child);
  bool shown() const { return visible && inFrame_; }
  Point unstretch() const;
  Transform transform() const;
  Transform stageTransform() const;
  Rect boundsUnder(const Transform& placement, Flatten flatten) const;
  Rect localBounds() const { return boundsUnder({}, &Transform::flattened); }
  Hit hit(Point onStage, const Transform& above);
  void draw(DrawList& list, const Transform& above, const Wash& washAbove) const;

  Node* parent_ = nullptr;
  std::vector<Node*> children_;
  Signal<const PointerEvent&> pointerEvents_;
  /// Lets the stage remember a node without outliving it.
  std::shared_ptr<Node*> self_;
  bool isStage_ = false;
  bool stretched_ = false;
  /// False on the frames of the holding clip on which this child is not there.
  bool inFrame_ = true;
};

}  // namespace pebblewick

/*
 * Turns raw pointer input into events that climb from the node under the pointer to the stage, and
 * keeps the hover, press and drag state between calls. `press` and `move` store the position
 * before they hit-test, because `send` reports the stored one. Nodes are remembered through weak
 * references, since a listener may destroy one during delivery.
 */
#include "platform/display/Stage.h"

namespace pebblewick {
namespace {

constexpr double kShortestSwipe = 60;
constexpr Duration kSlowestSwipe = 600ms;

}  // namespace

Stage::NodeRef::NodeRef(Node& node) {
  if (!node.self_) node.self_ = std::make_shared<Node*>(&node);
  node_ = node.self_;
}

Node* Stage::NodeRef::get() const {
  const auto node = node_.lock();
  return node ? *node : nullptr;
}

Stage::Stage(const Scheduler& scheduler) : scheduler_(scheduler) { isStage_ = true; }

Node& Stage::targetAt(Point at) {
  Node* target = hit(at, {}).target;
  return target ? *target : *this;
}

void Stage::startDrag(const Owner& owner, Node& node, Grip grip, std::optional<Rect> within) {
  // An origin at (100, 50) pressed at (110, 60) gives an offset of (-10, -10), which
  // `followPointer` adds back on each move.
  const Point offset = grip == Grip::AsPressed ? node.toStage({}) - pointer_ : Point{};
  drag_ = Drag{owner.lease(), NodeRef(node), offset, within};
  if (grip == Grip::Origin) followPointer();
}

void Stage::press(Point at, PointerDevice device) {
  if (down_) return;
  pointer_ = at;
  device_ = device;
  present_ = true;
  refreshHover();

  Node& target = targetAt(at);
  down_ = true;
  pressed_ = NodeRef(target);
  pressedAt_ = at;
  pressTime_ = scheduler_.now();
  send(Pointer::Press, target);
}

void Stage::move(Point at, PointerDevice device) {
  pointer_ = at;
  device_ = device;
  present_ = true;
  followPointer();
  refreshHover();
  send(Pointer::Move, targetAt(at));
}

void Stage::release(Point at) {
  if (!down_) return;
  // A release elsewhere than the last known position first counts as a move, so a dragged node and
  // the hover catch up.
  if (at != pointer_) move(at, device_);
  down_ = false;

  Node& target = targetAt(at);
  const bool tapped = &target == pressed_.get();
  const bool flicked = (at - pressedAt_).length() >= kShortestSwipe &&
                       scheduler_.now() - pressTime_ <= kSlowestSwipe;
  bool goesOn = send(Pointer::Release, target);
  // The pressed node is looked up again before each send, because a listener of the event before
  // may have destroyed it.
  if (goesOn && tapped && pressed_.get()) goesOn = send(Pointer::Tap, *pressed_.get());
  if (goesOn && flicked && pressed_.get()) send(Pointer::Swipe, *pressed_.get());

  present_ = device_ == PointerDevice::Mouse;
  refreshHover();
}

void Stage::losePointer() {
  // With no pressed node, the release below can pass for neither a tap nor a swipe.
  pressed_ = {};
  lost_ = true;
  release(pointer_);
  lost_ = false;
  present_ = false;
  refreshHover();
}

void Stage::refreshHover() {
  Node* before = hovered_.get();
  Node* now = present_ ? &targetAt(pointer_) : nullptr;
  if (now == before) return;
  // Stored before `Out` is sent, so its listeners already see the new node. They may also destroy
  // that node, hence the second lookup before `Over`.
  hovered_ = now ? NodeRef(*now) : NodeRef();
  if (before) send(Pointer::Out, *before);
  if (hovered_.get()) send(Pointer::Over, *hovered_.get());
}

Cursor Stage::currentCursor() const {
  if (dragged()) return Cursor::Hand;
  for (const Node* node = hovered_.get(); node; node = node->parent()) {
    if (node->cursor) return *node->cursor;
  }
  return Cursor::Arrow;
}

DrawList Stage::drawList() const {
  DrawList list;
  // Grown quad by quad, it would be copied again and again.
  list.reserve(quads_);
  draw(list, {}, {});
  quads_ = list.size();
  return list;
}

bool Stage::send(Pointer kind, Node& target) {
  // The way up is fixed first, because listeners may rearrange the tree.
  std::vector<NodeRef> path;
  for (Node* node = &target; node; node = node->parent()) path.emplace_back(*node);

  const PointerEvent event{kind, pointer_, target, device_, lost_};
  stopped_ = false;
  for (const NodeRef& step : path) {
    // The event refers to its target, so delivery ends once that is destroyed; a holder that is
    // gone is merely skipped.
    if (stopped_ || !path.front().get()) break;
    if (Node* node = step.get()) node->pointerEvents_.emit(event);
  }
  return !stopped_;
}

Node* Stage::dragged() const { return drag_ && drag_->lease.valid() ? drag_->node.get() : nullptr; }

void Stage::followPointer() {
  Node* node = dragged();
  if (!node || !node->parent()) return;
  // The offset is in stage coordinates and `within` in the parent's, so one applies before the
  // conversion and the other after.
  const Point place = node->parent()->fromStage(pointer_ + drag_->offset);
  node->moveTo(drag_->within ? drag_->within->clamp(place) : place);
}

}  // namespace pebblewick

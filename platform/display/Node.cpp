/*
 * Keeps the tree of things on display and walks it for bounds, touches and drawing. Links between
 * parent and child are plain pointers that own nothing, and `adopt`, `remove` and `removeChildren`
 * keep both ends in step. Each walk multiplies the placement from above by the node's own
 * `transform`. Children are listed back to front, so `draw` goes forwards through them and `hit`
 * backwards.
 */
#include "platform/display/Node.h"

#include <stdexcept>

namespace pebblewick {

Node::~Node() {
  // Both directions are unlinked, so parent and child may be destroyed in either order.
  remove();
  removeChildren();
}

void Node::adopt(Node& child) {
  // A loop in the tree would make the recursive walks endless. A node contains itself, so adopting
  // itself is refused too.
  if (child.contains(*this)) throw std::logic_error("a node cannot be put inside itself");
  // Leaves one entry for the child, now at the end of the list; `bringToFront` relies on this to
  // move it in front of its siblings.
  child.remove();
  child.parent_ = this;
  children_.push_back(&child);
}

void Node::remove() {
  if (parent_) std::erase(parent_->children_, this);
  parent_ = nullptr;
}

void Node::removeChildren() {
  for (Node* child : children_) child->parent_ = nullptr;
  children_.clear();
}

void Node::bringToFront() {
  if (parent_) parent_->adopt(*this);
}

bool Node::contains(const Node& other) const {
  return &other == this || (other.parent_ && contains(*other.parent_));
}

Node* Node::find(std::string_view instanceName) const {
  // Searched level by level, so the shallowest match wins. The loop goes by index because
  // inserting can move the queue's storage.
  std::vector<Node*> queue = children_;
  for (std::size_t i = 0; i < queue.size(); ++i) {
    Node* node = queue[i];
    if (node->name == instanceName) return node;
    queue.insert(queue.end(), node->children_.begin(), node->children_.end());
  }
  return nullptr;
}

bool Node::onStage() const { return parent_ ? parent_->onStage() : isStage_; }

bool Node::showing() const { return shown() && (parent_ ? parent_->showing() : isStage_); }

Rect Node::bounds() const { return boundsUnder(transform(), &Transform::flattened); }

Rect Node::stageBounds() const { return boundsUnder(stageTransform(), &Transform::inPerspective); }

void Node::align(Point anchoredAt, Point p) {
  const Rect box = bounds();
  // With a box at x 10 and 40 wide, the centre is at 10 + 0.5 * 40 = 30; to bring it to 100 the
  // node moves by 70.
  moveTo(position() + p -
         Point{box.x + anchoredAt.x * box.width, box.y + anchoredAt.y * box.height});
}

void Node::setWidth(double width) {
  const double natural = localBounds().width * unstretch().x;
  // Something without width cannot be scaled to one, so its scale is left alone.
  if (natural > 0) scaleX = width / natural;
}

void Node::setHeight(double height) {
  const double natural = localBounds().height * unstretch().y;
  if (natural > 0) scaleY = height / natural;
}

void Node::setSize(Size size) {
  setWidth(size.width);
  setHeight(size.height);
}

Point Node::toStage(Point local) const { return stageTransform().inPerspective().apply(local); }

Point Node::fromStage(Point onStage) const {
  const auto back = stageTransform().inPerspective().inverse();
  return back ? back->apply(onStage) : Point{};
}

void Node::stretchToStage(Size design) {
  scaleX = kStage.width / design.width;
  scaleY = kStage.height / design.height;
  stretched_ = true;
}

Point Node::unstretch() const {
  if (!keepsShape_) return {1, 1};
  // Undoes the nearest stretch above: a scale of 2 by 4 gives 0.5 by 0.25. The search ends at an
  // ancestor that keeps its shape, since that one has undone the stretch for all it holds.
  for (const Node* above = parent_; above && !above->keepsShape_; above = above->parent_) {
    if (above->stretched_) return {1 / above->scaleX, 1 / above->scaleY};
  }
  return {1, 1};
}

Transform Node::transform() const {
  // The rightmost factor acts first: scale, turns about X, Y and Z, then the unstretching and the
  // move. Unstretching after the turns cancels the stretch along the parent's axes, so turned art
  // is not skewed.
  Transform result = Transform::scaledAndMoved(unstretch(), position());
  if (rotation != 0) result = result * Transform::turnedAboutZ(rotation);
  if (rotationY != 0) result = result * Transform::turnedAboutY(rotationY);
  if (rotationX != 0) result = result * Transform::turnedAboutX(rotationX);
  if (scaleX != 1 || scaleY != 1) result = result * Transform::scaledAndMoved({scaleX, scaleY}, {});
  return result;
}

Transform Node::stageTransform() const {
  return parent_ ? parent_->stageTransform() * transform() : transform();
}

Rect Node::boundsUnder(const Transform& placement, Flatten flatten) const {
  const Projection projection = (placement.*flatten)();
  if (fixedBounds_) return projection.apply(*fixedBounds_);
  Rect result = projection.apply(ownBounds());
  for (const Node* child : children_) {
    // Only parts outside their frames are left out; a child hidden in another way still counts.
    if (!child->inFrame_) continue;
    result = result.united(child->boundsUnder(placement * child->transform(), flatten));
  }
  return result;
}

Node::Hit Node::hit(Point onStage, const Transform& above) {
  using Touch = Hit::Touch;
  if (!shown()) return {};
  const Transform placement = above * transform();

  Hit result;
  for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
    const Hit inside = (*child)->hit(onStage, placement);
    // A touch that goes through is remembered while siblings further back are tried, and a solid
    // one replaces it.
    if (inside.touch != Touch::None) result = inside;
    if (inside.touch == Touch::Solid) break;
  }
  if (result.touch != Touch::Solid && !ownBounds().empty()) {
    const auto back = placement.inPerspective().inverse();
    if (back && covers(back->apply(onStage))) result.touch = Touch::Solid;
  }

  if (result.touch == Touch::None) return {};
  // Drops any target found inside. Nodes behind get their chance, yet a `Target` above still takes
  // the touch if none of them does.
  if (pointing == Pointing::Ignored) return {Touch::Through};
  if (pointing == Pointing::Target && !result.target) return {Touch::Solid, this};
  return result;
}

void Node::draw(DrawList& list, const Transform& above, const Wash& washAbove) const {
  if (!shown() || alpha <= 0) return;
  const Transform placement = above * transform();
  // The tint reaches the picture first, then the brightness, then the wash from above. A
  // brightness of 0.4 alone keeps 0.6 of each channel and adds 0.4 * 255 = 102.
  Wash wash = washAbove.overTint(brightness < 0 ? kBlack : kWhite, std::abs(brightness))
                  .overTint(tint.color, tint.amount);
  wash.alpha *= std::min(alpha, 1.0);
  paint(list, placement, wash);
  for (const Node* child : children_) child->draw(list, placement, wash);
}

}  // namespace pebblewick

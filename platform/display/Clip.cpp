/*
 * Builds a tree of nodes from a symbol and plays its frames. The constructor makes one part for
 * each child of the symbol, and a clip of several frames asks the scheduler to call `advance` in
 * every frame. Playing and jumping both end in `show`, which poses the parts for the new frame and
 * only then tells the frame scripts. The parts are owned here, while the node tree merely links
 * them.
 */
#include "platform/display/Clip.h"

#include "platform/Scene.h"
#include "platform/display/Shape.h"
#include "platform/display/Symbol.h"

namespace pebblewick {
namespace {

void set(Node& node, Symbol::Property property, double value) {
  using enum Symbol::Property;
  switch (property) {
    case X: node.x = value; break;
    case Y: node.y = value; break;
    case ScaleX: node.scaleX = value; break;
    case ScaleY: node.scaleY = value; break;
    case Rotation: node.rotation = value; break;
    case RotationX: node.rotationX = value; break;
    case RotationY: node.rotationY = value; break;
    case Alpha: node.alpha = value; break;
  }
}

// `keys` must be sorted by frame and not empty. Outside their range the nearest key's value holds;
// between two keys, the later one's ease shapes the way. With 0 at frame 1 and 100 at frame 5,
// frame 2 has a share of 1/4, which is 25 if the ease is linear.
double valueAt(const std::vector<Symbol::Key>& keys, int frame) {
  const auto next = std::ranges::upper_bound(keys, frame, {}, &Symbol::Key::frame);
  if (next == keys.begin()) return next->value;
  const auto last = std::prev(next);
  if (next == keys.end()) return last->value;
  const double share = static_cast<double>(frame - last->frame) / (next->frame - last->frame);
  return std::lerp(last->value, next->value, eased(next->ease, share));
}

std::unique_ptr<Node> makeText(const Scene& scene, const Symbol::Text& text) {
  const Point anchoredAt = text.format.align == Align::Left    ? anchor::kLeft
                           : text.format.align == Align::Right ? anchor::kRight
                                                               : anchor::kCentre;
  auto field = std::make_unique<TextField>(scene, text.format, anchoredAt, text.text);
  if (text.width > 0) field->setBox({text.width, 0});
  return field;
}

std::unique_ptr<Node> makePart(Scene& scene, const Symbol::Child& child) {
  if (const auto* text = std::get_if<Symbol::Text>(&child.content)) return makeText(scene, *text);

  std::unique_ptr<Node> part;
  if (const auto* area = std::get_if<Rect>(&child.content)) {
    auto shape = std::make_unique<Shape>();
    shape->fillRect(*area, kBlack, 0);
    part = std::move(shape);
  } else {
    part = std::make_unique<Clip>(scene, std::get<std::shared_ptr<const Symbol>>(child.content));
  }
  // Art without a name cannot be looked up, so a touch on it counts for the clip around it.
  if (child.name.empty()) part->pointing = Pointing::PartOfParent;
  return part;
}

}  // namespace

Clip::Clip(Scene& scene, std::string_view symbolName)
    : Clip(scene, scene.library().symbol(symbolName)) {}

Clip::Clip(Scene& scene, std::shared_ptr<const Symbol> symbol)
    : scene_(scene),
      life_(scene.child()),
      symbol_(std::move(symbol)),
      playing_(!symbol_->stops.contains(1)) {
  keepsShape_ = true;
  // Bounds come from the symbol and not from the parts, so they stay the same from frame to frame.
  fixedBounds_ = symbol_->bounds;
  // Parts keep the order of the symbol's children, because `poseChildren` pairs the two lists by
  // index.
  for (const Symbol::Child& child : symbol_->children) {
    Node& part = add(*parts_.emplace_back(makePart(scene, child)));
    part.name = child.name;
    part.visible = child.visible;
    for (const auto& [property, value] : child.placement) set(part, property, value);
  }
  // After the fixed placement, so that a property with a track starts at its value for frame 1.
  poseChildren();
  if (symbol_->frames > 1) {
    life_.scheduler().inEveryFrame(Scheduler::Phase::Clips, life_, [this] { advance(); });
  }
}

const std::string& Clip::symbolName() const { return symbol_->name; }

template <class Kind>
Kind& Clip::childOfKind(std::string_view instanceName, std::string_view kindName) const {
  // Only the first node found by that name is tried: if it is of another kind, this throws even
  // when a deeper one would fit.
  if (auto* found = dynamic_cast<Kind*>(find(instanceName))) return *found;
  throw AssetError(scene_.library().name(), symbol_->name,
                   "has no " + std::string(kindName) + " named " + std::string(instanceName));
}

Node& Clip::child(std::string_view instanceName) const {
  return childOfKind<Node>(instanceName, "child");
}

Clip& Clip::clip(std::string_view instanceName) const {
  return childOfKind<Clip>(instanceName, "clip");
}

TextField& Clip::textField(std::string_view instanceName) const {
  return childOfKind<TextField>(instanceName, "text field");
}

int Clip::totalFrames() const { return symbol_->frames; }

int Clip::frameOf(std::string_view label) const {
  const auto found = symbol_->labels.find(label);
  if (found != symbol_->labels.end()) return found->second;
  throw AssetError(scene_.library().name(), symbol_->name, "has no label " + std::string(label));
}

void Clip::gotoAndStop(int frame) {
  // Set before `show`, whose frame scripts may call `play` or `stop` and must have the last word.
  playing_ = false;
  show(frame);
}

void Clip::gotoAndPlay(int frame) {
  playing_ = true;
  show(frame);
}

void Clip::hold(bool held) {
  held_ = held;
  for (const auto& part : parts_) {
    // Each inner clip passes this on to its own parts. Holds are not counted, so one release also
    // frees an inner clip that was held by itself.
    if (auto* inner = dynamic_cast<Clip*>(part.get())) inner->hold(held);
  }
}

void Clip::onFrame(int frame, const Owner& owner, Action script) {
  // Each script hears of every arrival and picks out its own frame. A script for the frame already
  // showing waits until the clip comes back to it.
  arrived_.connect(owner, [frame, script = std::move(script)](int reached) {
    if (reached == frame) script();
  });
}

void Clip::advance() {
  if (!playing_ || held_) return;
  const auto jump = symbol_->jumps.find(frame_);
  // Without a jump the last frame wraps round: of 10 frames, 3 leads to 3 % 10 + 1 = 4, and 10 to
  // 0 + 1 = 1.
  const int next = jump != symbol_->jumps.end() ? jump->second : frame_ % symbol_->frames + 1;
  if (symbol_->stops.contains(next)) playing_ = false;
  show(next);
}

void Clip::show(int frame) {
  frame = std::clamp(frame, 1, symbol_->frames);
  // Going to the frame already shown is no arrival, so no script runs.
  if (frame == frame_) return;
  frame_ = frame;
  poseChildren();
  // Last, because scripts should find the parts posed, and one may jump again or destroy this
  // clip.
  arrived_.emit(frame);
}

void Clip::poseChildren() {
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    const Symbol::Child& child = symbol_->children[i];
    Node& part = *parts_[i];
    part.inFrame_ = frame_ >= child.firstFrame && frame_ <= child.lastFrame;
    // Parts outside their frames are posed too; `inFrame_` alone hides them.
    for (const auto& [property, keys] : child.tracks) set(part, property, valueAt(keys, frame_));
  }
}

// The empty rectangle of a clip without a picture also keeps `Node::hit` from asking `covers`.
Rect Clip::ownBounds() const { return symbol_->picture ? symbol_->picture->bounds() : Rect{}; }

bool Clip::covers(Point local) const {
  return symbol_->picture && symbol_->picture->covers(local, scene_.runtime().devices.rasteriser);
}

void Clip::paint(DrawList& list, const Transform& placement, const Wash& wash) const {
  if (symbol_->picture) list.emplace_back(symbol_->picture, ownBounds(), placement, wash);
}

}  // namespace pebblewick

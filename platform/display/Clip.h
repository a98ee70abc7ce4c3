// An instance of a library symbol: a picture, or a clip with numbered frames and named children.
#pragma once

#include "platform/display/Node.h"
#include "platform/display/TextField.h"

namespace pebblewick {

class Scene;
struct Symbol;

class Clip : public Node {
 public:
  /// A clip of several frames plays from the start, also while it is hidden or off the stage.
  Clip(Scene& scene, std::string_view symbolName);
  Clip(Scene& scene, std::shared_ptr<const Symbol> symbol);

  const std::string& symbolName() const;

  /// The named child at any depth. These throw when the art has no such child of that kind.
  Node& child(std::string_view instanceName) const;
  Clip& clip(std::string_view instanceName) const;
  TextField& textField(std::string_view instanceName) const;

  /// Frames are numbered from 1.
  int currentFrame() const { return frame_; }
  int totalFrames() const;
  int frameOf(std::string_view label) const;
  bool playing() const { return playing_; }

  /// These concern this clip's own frames; clips inside it play on by theirs.
  void play() { playing_ = true; }
  void stop() { playing_ = false; }
  void gotoAndStop(int frame);
  void gotoAndStop(std::string_view label) { gotoAndStop(frameOf(label)); }
  void gotoAndPlay(int frame);
  void gotoAndPlay(std::string_view label) { gotoAndPlay(frameOf(label)); }

  /// Freezes this clip and every clip inside it, without changing which of them are playing.
  void hold(bool held);

  /// A frame script: runs whenever the clip arrives at `frame`, by playing or by a jump.
  void onFrame(int frame, const Owner& owner, Action script);

 protected:
  Scene& scene() const { return scene_; }

  Rect ownBounds() const override;
  bool covers(Point local) const override;
  void paint(DrawList& list, const Transform& placement, const Wash& wash) const override;

 private:
  template <class Kind>
  Kind& childOfKind(std::string_view instanceName, std::string_view kindName) const;
  void advance();
  void show(int frame);
  void poseChildren();

  Scene& scene_;
  Owner life_;
  std::shared_ptr<const Symbol> symbol_;
  /// One for each child of the symbol.
  std::vector<std::unique_ptr<Node>> parts_;
  Signal<int> arrived_;
  int frame_ = 1;
  bool playing_;
  bool held_ = false;
};

}  // namespace pebblewick

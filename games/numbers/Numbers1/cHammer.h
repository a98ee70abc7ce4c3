// The hammer. It strikes where the child has tapped, and between strikes stands in for the mouse
// pointer wherever that is hidden.
#pragma once

#include "platform/Scene.h"
#include "platform/display/Clip.h"

namespace pebblewick::numbers1 {

class cHammer : public Clip {
 public:
  cHammer(Scene& scene, const Owner& owner) : Clip(scene, "cHammer") {
    pointing = Pointing::Ignored;
    visible = false;
    onFrame(frameOf("strike"), owner, [this] { struck.emit(); });
    onFrame(totalFrames(), owner, [this] { gotoAndStop(1); });
    for (const Pointer kind : {Pointer::Over, Pointer::Move, Pointer::Press}) {
      scene.stage().on(kind, owner, [this](const PointerEvent& event) { device = event.device; });
    }
    everyFrame(owner, [this] {
      if (!playing()) followMouse();
    });
  }

  void strike(Point at) {
    holdOver(at);
    visible = true;
    play();
  }

  /// The head has come down.
  Signal<> struck;

 private:
  void holdOver(Point at) { moveTo({at.x, at.y + height() / 2}); }

  void followMouse() {
    const Stage& stage = scene().stage();
    visible = device == PointerDevice::Mouse && stage.hovered() != nullptr &&
              stage.currentCursor() == Cursor::Hidden;
    holdOver(stage.pointer());
  }

  PointerDevice device = PointerDevice::Finger;
};

}  // namespace pebblewick::numbers1

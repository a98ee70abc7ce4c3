// Keeps a picture of the stage up to date, repainting only what has changed since the last frame.
#pragma once

#include "platform/paint/Compositor.h"
#include "platform/paint/RasterCache.h"

namespace pebblewick {

class Painter {
 public:
  explicit Painter(Rasteriser& rasteriser) : cache_(rasteriser) {}

  /// Makes the canvas as large as fits into that many pixels, in exactly the stage's proportions.
  void fitInto(int width, int height);

  /// Returns the parts of the canvas that changed; none for a still screen.
  std::vector<PixelRect> paint(DrawList list);

  const Bitmap& canvas() const { return canvas_; }

 private:
  PixelRect wholeCanvas() const { return {0, 0, canvas_.width, canvas_.height}; }
  std::optional<Sprite> spriteFor(const Quad& quad);
  std::vector<Sprite> visibleSprites();

  RasterCache cache_;
  Bitmap canvas_;
  DrawList list_;
  std::vector<Sprite> sprites_;
  bool blank_ = true;
};

}  // namespace pebblewick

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
  /// The same sprite upright, from a picture of it that is kept while it only moves.
  Sprite turnedPicture(Sprite sprite);
  std::vector<Sprite> visibleSprites();

  RasterCache cache_;
  Bitmap canvas_;
  DrawList list_;
  std::vector<Sprite> sprites_;

  struct Turned {
    std::shared_ptr<const Bitmap> from;
    /// From the top left corner of the box to `from`.
    Projection toBitmap;
    std::shared_ptr<const Bitmap> picture;
    long lastUsed = 0;
  };
  std::vector<Turned> turned_;
  long frame_ = 0;
  bool blank_ = true;
};

}  // namespace pebblewick

// Keeps a picture of the stage up to date, repainting only what has changed since the last frame.
#pragma once

#include "platform/core/Workers.h"
#include "platform/paint/Compositor.h"
#include "platform/paint/RasterCache.h"

namespace pebblewick {

class Painter {
 public:
  /// The general way lays every sprite whole, with no shortcut.
  explicit Painter(Rasteriser& rasteriser, Way way = Way::Quickest)
      : cache_(rasteriser), way_(way) {}

  /// Makes the canvas as large as fits into that many pixels, in exactly the stage's proportions.
  void fitInto(int width, int height);
  /// Paints straight into `pixels`, in the middle of them, as large as fits. They must keep what
  /// was painted until the next frame; with other pixels, or after `forget`, it paints anew.
  void fitInto(const PixelGrid& pixels);
  /// Pictures are rasterised on other threads too; see `RasterCache`.
  void rasteriseAside() { cache_.rasteriseAside(); }
  /// The next frame is painted whole.
  void forget() { blank_ = true; }

  /// Returns the parts of the canvas that changed; none for a still screen.
  std::vector<PixelRect> paint(DrawList list);

  /// A canvas of the painter's own.
  const Bitmap& canvas() const { return own_; }
  /// Where the canvas lies in the pixels that it was fitted into.
  PixelRect place() const { return place_; }
  /// Those of the bitmaps that it keeps of the pictures.
  std::size_t bitmapPixels() const { return cache_.pixels(); }

 private:
  PixelRect wholeCanvas() const { return {0, 0, canvas_.width, canvas_.height}; }
  /// The stage's proportions, as large as fits.
  static PixelRect centredIn(int width, int height);
  /// Where a quad lands on the canvas, and the bitmap that it asks for.
  struct Placing {
    Projection toCanvas;
    Rect place;
    /// A rectangle of one colour needs none.
    bool filled = false;
    RasterCache::Request request{};
  };

  /// None for what does not reach into `reach`, by default the canvas, and so does not show.
  std::optional<Placing> placingOf(const Quad& quad, std::optional<PixelRect> reach = {}) const;
  /// The same for the quad of the list at `index`, worked out once a frame.
  const std::optional<Placing>& placingOf(std::size_t index) const;
  /// Whether the sprite of `quad` will hide the whole canvas; nothing if that is known only once
  /// its bitmap is made.
  std::optional<bool> hidesAll(const Quad& quad, const Placing& placing) const;
  /// The bitmaps that `visibleSprites` will ask for, in its order, as far as can be told before
  /// they are made: they end at a picture that may hide all below it. `unsure` tells whether it
  /// has no bitmap yet, and so may turn out to let some show through. If asked, it notes in
  /// `outOfSight` the pictures above that one which lie off the canvas, and in `near` the bitmaps
  /// that those of them which lie near it would ask for if they came in.
  std::vector<RasterCache::Request> requests(
      bool& unsure, std::vector<const Image*>* outOfSight = nullptr,
      std::vector<RasterCache::Request>* near = nullptr) const;
  std::optional<Sprite> spriteFor(std::size_t index);
  /// Paints the sprites anew where they changed: in `damage`, where the new sprites that are
  /// resampled cover `resampled` pixels.
  void paintOver(const std::vector<PixelRect>& damage, std::size_t resampled);
  std::vector<Sprite> visibleSprites();
  /// Where a large picture is seen in perspective, as a room that turns, lays the pictures that lie
  /// still and upright on it onto a copy of its bitmap, which then stands in for them all: each
  /// pixel is sampled once rather than twice.
  void flatten(std::vector<Sprite>& sprites);

  /// The copy that `flatten` made last, and what it was made of.
  struct Layer {
    /// The large picture's bitmap, and then each picture laid onto it and where.
    std::vector<std::tuple<std::uint64_t, int, int>> madeOf;
    std::shared_ptr<Bitmap> bitmap;
    std::uint64_t serial = 0;
  };

  RasterCache cache_;
  Way way_;
  Bitmap own_;
  /// Those that it was fitted into, and the canvas in them.
  PixelGrid target_;
  PixelGrid canvas_;
  PixelRect place_;
  DrawList list_;
  /// Of the quads of `list_`, as far as they are known.
  mutable std::vector<std::optional<std::optional<Placing>>> placings_;
  std::vector<Sprite> sprites_;
  Layer layer_;
  /// Where the pictures that could go onto the layer lay on it in the last frame. One goes onto it
  /// once it has lain still there for a frame, and one that moves on it stays over it from then
  /// on, as long as the layer is seen in perspective: so the layer is made only a few times a turn.
  std::vector<std::tuple<std::uint64_t, int, int>> onLayerBefore_;
  std::vector<std::uint64_t> movedOnLayer_;
  bool blank_ = true;
  /// Painting takes at most this many threads, the frame's own among them.
  static constexpr unsigned kMostPainters = 6;
  Workers painters_{std::clamp(std::thread::hardware_concurrency(), 1U, kMostPainters) - 1};
};

}  // namespace pebblewick

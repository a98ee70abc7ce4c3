// Lays bitmaps over one another: upright ones pixel for pixel, the rest smoothly resampled.
#pragma once

#include <array>
#include <span>

#include "platform/display/Rasteriser.h"

namespace pebblewick {

struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool empty() const { return right <= left || bottom <= top; }
  PixelRect clippedTo(const PixelRect& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }
  PixelRect united(const PixelRect& other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }
  bool operator==(const PixelRect&) const = default;
};

/// Rows of pixels, `stride` pixels apart, that may belong to someone else, such as a window.
struct PixelGrid {
  Pixel* pixels = nullptr;
  int width = 0;
  int height = 0;
  std::ptrdiff_t stride = 0;

  static PixelGrid of(Bitmap& bitmap) {
    return {bitmap.pixels.data(), bitmap.width, bitmap.height, bitmap.width};
  }
  Pixel* row(int y) const { return pixels + y * stride; }
  std::size_t size() const { return static_cast<std::size_t>(width) * height; }
  bool operator==(const PixelGrid&) const = default;
};

/// An image that is ready to be laid on the canvas.
struct Sprite {
  /// The pixels that it can touch.
  PixelRect box;
  /// Without one, `box` is filled with `fill`.
  std::shared_ptr<const Bitmap> bitmap;
  Pixel fill = 0;
  /// From the canvas to the bitmap. Without one, the bitmap lies on `box` pixel for pixel.
  std::optional<Projection> toBitmap;
  /// For one that is turned or scaled but not in perspective: the corners of a box about its ink,
  /// on the canvas, one after another around it. A thin picture turned aslant touches little of
  /// its `box`.
  std::optional<std::array<Point, 4>> inkCorners;
  Wash wash;
  /// Nothing shows through anywhere in `box`.
  bool opaque = false;
  /// Which bitmap it shows, by number: a new bitmap may take the place in memory of one that has
  /// gone, and the sprites of the last frame keep only this.
  std::uint64_t serial = 0;

  /// Whether the two show the same, which for a bitmap goes by its number.
  bool operator==(const Sprite& other) const {
    return box == other.box && fill == other.fill && toBitmap == other.toBitmap &&
           wash == other.wash && opaque == other.opaque && serial == other.serial &&
           (serial != 0 || bitmap == other.bitmap);
  }
};

/// How `composite` goes about it. The general way projects and samples every pixel, whatever the
/// sprite; the quickest takes shortcuts where they give the same picture.
enum class Way { Quickest, General };

/// Columns of a row, from `left` to before `right`, that what is laid later will hide.
struct Hidden {
  int left = 0;
  int right = 0;
};

/// For each row of `part`, which lies in the box of `sprite`, a resampled picture: the columns that
/// it covers with solid samples, which hide what lies under them; an empty run where there are
/// none.
void solidRuns(const Sprite& sprite, const PixelRect& part, std::span<Hidden> runs);

/// Draws the part of `sprite` that lies in `area`, which lies in the canvas. The quickest way may
/// pass over the columns that `hidden`, if given, holds for each row of `area` from its top.
void composite(const Sprite& sprite, const PixelRect& area, const PixelGrid& canvas,
               Way way = Way::Quickest, std::span<const Hidden> hidden = {});
inline void composite(const Sprite& sprite, const PixelRect& area, Bitmap& canvas,
                      Way way = Way::Quickest, std::span<const Hidden> hidden = {}) {
  composite(sprite, area, PixelGrid::of(canvas), way, hidden);
}

}  // namespace pebblewick

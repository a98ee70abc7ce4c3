#include "platform/paint/Compositor.h"

#include <span>

namespace pebblewick {
namespace {

// Channels are worked on side by side, each with a spare byte above it for the carry of a
// multiplication by a weight from 0 to 256.
constexpr std::uint32_t kAlternateBytes = 0x00FF00FF;

/// Perspective is worked out exactly once in this many pixels, and is straight in between.
constexpr int kRun = 16;

Pixel scaled(Pixel pixel, std::uint32_t weight) {
  return ((pixel & kAlternateBytes) * weight >> 8 & kAlternateBytes) |
         ((pixel >> 8 & kAlternateBytes) * weight & ~kAlternateBytes);
}

/// Mixes two pairs of pixels at once.
std::uint64_t mixed(std::uint64_t from, std::uint64_t to, std::uint32_t weight) {
  constexpr std::uint64_t kMask = 0x00FF00FF00FF00FF;
  const std::uint64_t even = (from & kMask) * (256 - weight) + (to & kMask) * weight;
  const std::uint64_t odd = (from >> 8 & kMask) * (256 - weight) + (to >> 8 & kMask) * weight;
  return (even >> 8 & kMask) | (odd & ~kMask);
}

std::uint64_t pair(Pixel left, Pixel right) { return std::uint64_t{right} << 32 | left; }

/// A place in a bitmap in 65536ths of a pixel, from the middle of its first pixel.
struct Place {
  std::int64_t x;
  std::int64_t y;

  static Place of(Point p) {
    const auto fixed = [](double value) {
      return std::abs(value) < 1e9 ? static_cast<std::int64_t>((value - 0.5) * 0x1p16) : INT32_MIN;
    };
    return {fixed(p.x), fixed(p.y)};
  }
  std::int64_t column() const { return x >> 16; }
  std::int64_t row() const { return y >> 16; }
  /// Whether all four pixels around it are in the bitmap.
  bool wellInside(const Bitmap& bitmap) const {
    return x >= 0 && y >= 0 && column() + 1 < bitmap.width && row() + 1 < bitmap.height;
  }
};

Pixel mixedAt(Place place, std::uint64_t upper, std::uint64_t lower) {
  // Most of a picture is flat colour.
  if (upper == lower && static_cast<Pixel>(upper) == upper >> 32) return static_cast<Pixel>(upper);
  const std::uint64_t both = mixed(upper, lower, place.y >> 8 & 0xFF);
  return static_cast<Pixel>(mixed(both, both >> 32, place.x >> 8 & 0xFF));
}

/// Beyond its edges a bitmap is clear.
Pixel sampleAnywhere(const Bitmap& bitmap, Place place) {
  const auto at = [&](int right, int down) -> Pixel {
    const std::int64_t x = place.column() + right;
    const std::int64_t y = place.row() + down;
    const bool inside = x >= 0 && y >= 0 && x < bitmap.width && y < bitmap.height;
    return inside ? bitmap.pixels[y * bitmap.width + x] : 0;
  };
  return mixedAt(place, pair(at(0, 0), at(1, 0)), pair(at(0, 1), at(1, 1)));
}

/// Samples evenly along the straight way from `place` to `end`.
void resampleRun(const Bitmap& bitmap, Place place, Place end, std::span<Pixel> out) {
  const Place step{(end.x - place.x) / kRun, (end.y - place.y) / kRun};
  if (place.wellInside(bitmap) && end.wellInside(bitmap)) {
    const Pixel* pixels = bitmap.pixels.data();
    const std::int64_t width = bitmap.width;
    for (Pixel& pixel : out) {
      const Pixel* p = pixels + place.row() * width + place.column();
      pixel = mixedAt(place, pair(p[0], p[1]), pair(p[width], p[width + 1]));
      place = {place.x + step.x, place.y + step.y};
    }
  } else if (std::max(place.column(), end.column()) < -1 || std::max(place.row(), end.row()) < -1 ||
             std::min(place.column(), end.column()) >= bitmap.width ||
             std::min(place.row(), end.row()) >= bitmap.height) {
    std::ranges::fill(out, 0);
  } else {
    for (Pixel& pixel : out) {
      pixel = sampleAnywhere(bitmap, place);
      place = {place.x + step.x, place.y + step.y};
    }
  }
}

void resampleRow(const Bitmap& bitmap, const Projection& toBitmap, Point start,
                 std::span<Pixel> out) {
  Place place = Place::of(toBitmap.apply(start));
  while (!out.empty()) {
    start.x += kRun;
    const Place end = Place::of(toBitmap.apply(start));
    const std::size_t count = std::min<std::size_t>(kRun, out.size());
    resampleRun(bitmap, place, end, out.first(count));
    out = out.subspan(count);
    place = end;
  }
}

void washRow(const Wash& wash, std::span<Pixel> row) {
  if (wash.keep != 1) {
    const auto keep = static_cast<std::uint32_t>(wash.keep * 256);
    const auto add = static_cast<Pixel>(wash.add[0]) << 16 | static_cast<Pixel>(wash.add[1]) << 8 |
                     static_cast<Pixel>(wash.add[2]);
    for (Pixel& pixel : row) {
      pixel = (pixel & 0xFF000000) + (scaled(pixel, keep) & 0x00FFFFFF) + scaled(add, pixel >> 24);
    }
  }
  if (wash.alpha != 1) {
    const auto alpha = static_cast<std::uint32_t>(wash.alpha * 256);
    for (Pixel& pixel : row) pixel = scaled(pixel, alpha);
  }
}

void blendRow(std::span<const Pixel> row, Pixel* under) {
  for (const Pixel pixel : row) {
    *under = pixel + scaled(*under, 256 - (pixel >> 24));
    ++under;
  }
}

}  // namespace

void composite(const Sprite& sprite, const PixelRect& area, Bitmap& canvas) {
  const PixelRect part = sprite.box.clippedTo(area);
  if (part.empty()) return;

  std::vector<Pixel> row(part.width());
  for (int y = part.top; y < part.bottom; ++y) {
    if (!sprite.bitmap) {
      std::ranges::fill(row, sprite.fill);
    } else if (sprite.toBitmap) {
      resampleRow(*sprite.bitmap, *sprite.toBitmap, {part.left + 0.5, y + 0.5}, row);
    } else {
      std::copy_n(sprite.bitmap->row(y - sprite.box.top) + (part.left - sprite.box.left),
                  row.size(), row.begin());
    }
    washRow(sprite.wash, row);
    if (sprite.opaque) {
      std::ranges::copy(row, canvas.row(y) + part.left);
    } else {
      blendRow(row, canvas.row(y) + part.left);
    }
  }
}

}  // namespace pebblewick

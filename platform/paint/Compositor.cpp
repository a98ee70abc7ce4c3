#include "platform/paint/Compositor.h"

#include <span>

namespace pebblewick {
namespace {

// Channels are worked on side by side, each with a spare byte above it for the carry of a
// multiplication by a weight from 0 to 256.
constexpr std::uint32_t kAlternateBytes = 0x00FF00FF;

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

/// The four pixels from (`column`, `row`) on, mixed. Beyond its edges a bitmap is clear.
Pixel sample(const Bitmap& bitmap, int column, int row, std::uint32_t across, std::uint32_t down) {
  std::uint64_t upper = 0;
  std::uint64_t lower = 0;
  if (column >= 0 && row >= 0 && column + 1 < bitmap.width && row + 1 < bitmap.height) {
    const Pixel* first = bitmap.row(row) + column;
    upper = pair(first[0], first[1]);
    lower = pair(first[bitmap.width], first[bitmap.width + 1]);
  } else {
    const auto at = [&](int x, int y) {
      return x >= 0 && y >= 0 && x < bitmap.width && y < bitmap.height ? bitmap.row(y)[x] : 0;
    };
    upper = pair(at(column, row), at(column + 1, row));
    lower = pair(at(column, row + 1), at(column + 1, row + 1));
  }
  // Most of a picture is flat colour.
  if (upper == lower && static_cast<Pixel>(upper) == upper >> 32) return static_cast<Pixel>(upper);
  const std::uint64_t both = mixed(upper, lower, down);
  return static_cast<Pixel>(mixed(both, both >> 32, across));
}

void resampleRow(const Bitmap& bitmap, const Projection& toBitmap, Point start,
                 std::span<Pixel> out) {
  const auto& m = toBitmap.m;
  double u = m[0] * start.x + m[1] * start.y + m[2];
  double v = m[3] * start.x + m[4] * start.y + m[5];
  double w = m[6] * start.x + m[7] * start.y + m[8];
  const double right = (bitmap.width + 1) * 256.0;
  const double bottom = (bitmap.height + 1) * 256.0;
  for (Pixel& pixel : out) {
    // In 256ths of a pixel, from the middle of the pixel above and left of the bitmap's first.
    const double reach = 256 / w;
    const double x = u * reach + 128;
    const double y = v * reach + 128;
    pixel = 0;
    if (x > 0 && y > 0 && x < right && y < bottom) {
      const auto fixedX = static_cast<int>(x);
      const auto fixedY = static_cast<int>(y);
      pixel = sample(bitmap, (fixedX >> 8) - 1, (fixedY >> 8) - 1, fixedX & 0xFF, fixedY & 0xFF);
    }
    u += m[0];
    v += m[3];
    w += m[6];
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

// What the platform needs from a graphics library: pictures and letters as pixels.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "platform/core/Pages.h"
#include "platform/display/DrawList.h"

namespace pebblewick {

/// 0xAARRGGBB, with the colour already multiplied by the alpha.
using Pixel = std::uint32_t;

/// `color` at an opacity from 0 to 255.
constexpr Pixel toPixel(Color color, std::uint32_t alpha) {
  const auto channel = [&](int shift) { return ((color >> shift & 0xFFU) * alpha + 127) / 255; };
  return alpha << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
}

struct Bitmap {
  int width = 0;
  int height = 0;
  /// A picture as large as the screen gets pages of its own, and goes back to the system at once.
  std::vector<Pixel, PageAllocator<Pixel>> pixels;

  Bitmap() = default;
  Bitmap(int columns, int rows)
      : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

  /// A clear bitmap that holds `bounds` at `scale` pixels to the unit.
  static Bitmap covering(const Rect& bounds, double scale) {
    const Bitmap size = sizeCovering(bounds, scale);
    return {size.width, size.height};
  }
  /// As large as `covering` would make it, but with no pixels yet.
  static Bitmap sizeCovering(const Rect& bounds, double scale) {
    const auto pixelsFor = [&](double length) {
      return std::max(1, static_cast<int>(std::ceil(length * scale - 0.01)));
    };
    Bitmap size;
    size.width = pixelsFor(bounds.width);
    size.height = pixelsFor(bounds.height);
    return size;
  }

  Pixel* row(int y) { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }
  const Pixel* row(int y) const { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }

  /// Columns from `left` to before `right`, and rows from `top` to before `bottom`.
  struct Extent {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
  };

  /// Notes where the bitmap is clear, so that drawing can pass over it, and where it is solid, so
  /// that what lies under it need not be drawn.
  void findInk() {
    ink.assign(static_cast<std::size_t>((height + kBand - 1) / kBand), {width, -1});
    solid.assign(static_cast<std::size_t>(height), {});
    inked_ = {width, height, 0, 0};
    for (int y = 0; y < height; ++y) {
      auto& [first, last] = ink[static_cast<std::size_t>(y / kBand)];
      const Pixel* begin = row(y);
      const Pixel* end = begin + width;
      const Pixel* left = std::find_if(begin, end, [](Pixel p) { return p != 0; });
      if (left == end) continue;
      const auto right =
          std::find_if(std::make_reverse_iterator(end), std::make_reverse_iterator(left),
                       [](Pixel p) { return p != 0; });
      first = std::min(first, static_cast<int>(left - begin));
      last = std::max(last, static_cast<int>(right.base() - begin) - 1);
      inked_ = {std::min(inked_.left, first), std::min(inked_.top, y),
                std::max(inked_.right, last + 1), y + 1};
      solid[static_cast<std::size_t>(y)] = longestSolidRun(left, right.base(), begin);
    }
    solidBox_ = largestSolidBox();
  }
  /// Where all the ink lies, once it is found; otherwise the whole bitmap. Empty where it has none.
  Extent inked() const { return ink.empty() ? Extent{0, 0, width, height} : inked_; }
  /// The columns of row `y` between which all its ink lies, as far as is known: from `left` to
  /// before `right`. Empty where it has none.
  Extent inkAcross(int y) const {
    if (ink.empty()) return {0, y, width, y + 1};
    const auto [first, last] = ink[static_cast<std::size_t>(y / kBand)];
    return {first, y, last + 1, y + 1};
  }
  /// The longest run of solid pixels in row `y`, as far as is known: from `left` to before
  /// `right`. Empty where there is none.
  Extent solidAcross(int y) const {
    if (solid.empty()) return {0, y, 0, y + 1};
    const auto [first, end] = solid[static_cast<std::size_t>(y)];
    return {first, y, end, y + 1};
  }
  /// The largest box of solid pixels that the longest runs of its rows hold, as far as is known.
  /// Empty where there is none.
  Extent solidBox() const { return solidBox_; }
  /// Whether all the pixels from column `left` to `right` and from row `top` to `bottom`, all in
  /// the bitmap, are known to be clear.
  bool clear(int left, int top, int right, int bottom) const {
    if (ink.empty()) return false;
    for (int band = top / kBand; band <= bottom / kBand; ++band) {
      const auto [first, last] = ink[static_cast<std::size_t>(band)];
      if (left <= last && right >= first) return false;
    }
    return true;
  }

 private:
  static constexpr int kBand = 8;

  /// Of the pixels from `from` to before `to`, the columns of the longest run that hides what is
  /// under it.
  static std::pair<int, int> longestSolidRun(const Pixel* from, const Pixel* to,
                                             const Pixel* rowStart) {
    const auto isSolid = [](Pixel p) { return p >= 0xFF000000; };
    std::pair<int, int> longest{0, 0};
    for (const Pixel* run = std::find_if(from, to, isSolid); run != to;
         run = std::find_if(run, to, isSolid)) {
      const Pixel* runEnd = std::find_if_not(run, to, isSolid);
      if (runEnd - run > longest.second - longest.first) {
        longest = {static_cast<int>(run - rowStart), static_cast<int>(runEnd - rowStart)};
      }
      run = runEnd;
    }
    return longest;
  }

  /// Of the boxes that the longest solid runs of some rows one under another hold, the largest.
  Extent largestSolidBox() const {
    Extent largest;
    std::int64_t most = 0;
    for (int top = 0; top < height; ++top) {
      auto [left, right] = solid[static_cast<std::size_t>(top)];
      for (int bottom = top + 1; bottom <= height; ++bottom) {
        const auto [first, end] = solid[static_cast<std::size_t>(bottom - 1)];
        left = std::max(left, first);
        right = std::min(right, end);
        // No box from this row down can be larger.
        if (static_cast<std::int64_t>(right - left) * (height - top) <= most) break;
        if (const std::int64_t area = static_cast<std::int64_t>(right - left) * (bottom - top);
            area > most) {
          most = area;
          largest = {left, top, right, bottom};
        }
      }
    }
    return largest;
  }

  /// Once the ink is found: in each band of kBand rows, the first and the last column with any.
  std::vector<std::pair<int, int>> ink;
  /// And in each row, the longest run of solid pixels.
  std::vector<std::pair<int, int>> solid;
  Extent inked_;
  Extent solidBox_;
};

class Rasteriser {
 public:
  virtual ~Rasteriser() = default;

  /// Both of these return `Bitmap::covering` the bounds, painted. A picture is enlarged so that
  /// it fills the last pixel of its longer side.
  virtual Bitmap draw(const Artwork& artwork, double scale) = 0;
  virtual Bitmap draw(const TextRun& run, const Rect& bounds, double scale) = 0;
  /// The same as `draw`, for a picture that no frame waits for: it may take longer, and hold less
  /// memory meanwhile.
  virtual Bitmap drawUnhurried(const Artwork& artwork, double scale) {
    return draw(artwork, scale);
  }

  /// How far a character moves the pen, as a share of the font size.
  virtual double advance(char32_t character, bool bold) = 0;
};

}  // namespace pebblewick

#include "platform/display/Artwork.h"

namespace pebblewick {
namespace {

/// A large picture is tested on a coarser grid of about this many cells, which is quick to make.
constexpr double kMostCells = 64000;
constexpr Pixel kFaintestPaint = 16;

}  // namespace

bool Artwork::covers(Point p, Rasteriser& rasteriser) const {
  if (!bounds_.contains(p)) return false;
  const double scale = std::min(1.0, std::sqrt(kMostCells / (bounds_.width * bounds_.height)));
  if (painted_.empty()) {
    const Bitmap bitmap = rasteriser.draw(*this, scale);
    columns_ = bitmap.width;
    rows_ = bitmap.height;
    for (const Pixel pixel : bitmap.pixels) painted_.push_back(pixel >> 24 >= kFaintestPaint);
  }
  const int column = std::min(static_cast<int>((p.x - bounds_.x) * scale), columns_ - 1);
  const int row = std::min(static_cast<int>((p.y - bounds_.y) * scale), rows_ - 1);
  return painted_[row * columns_ + column];
}

}  // namespace pebblewick

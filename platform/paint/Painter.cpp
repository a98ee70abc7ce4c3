#include "platform/paint/Painter.h"

#include <atomic>
#include <span>
#include <thread>

#include "platform/display/Artwork.h"

namespace pebblewick {
namespace {

/// Besides what is on the stage, the cache holds at most this many canvases of pixels, and one
/// bitmap at most this many.
constexpr double kSpareCanvases = 0.25;
constexpr double kBitmapCanvases = 4;
/// A picture that has just left the stage keeps its bitmap while the stage and such pictures take
/// at most this many canvases of pixels.
constexpr double kLingeringRoom = 2;
/// Large changes are painted on several threads, one for about this many pixels. More threads
/// would take more of the processor for the same work, as they wait for memory in turn.
constexpr std::size_t kPixelsAPainter = 500'000;
/// The changes are painted in pieces of at least so many rows, and of about so many bytes of the
/// canvas where that is more.
constexpr int kRowsAPiece = 32;
constexpr std::size_t kBytesAPiece = 64 * 1024;
/// The bitmap of a soft picture has at most this many pixels to a pixel of the stage, whatever the
/// size of the screen.
constexpr double kSoftZoom = 1;

int nearest(double value) {
  return static_cast<int>(std::floor(std::clamp(value, -1e6, 1e6) + 0.5));
}

PixelRect snapped(const Rect& rect) {
  return {nearest(rect.x), nearest(rect.y), nearest(rect.right()), nearest(rect.bottom())};
}

/// Where `bitmap` lies pixel for pixel when it is laid upright on `place`.
PixelRect uprightBox(const Rect& place, const Bitmap& bitmap) {
  const int left = nearest(place.x);
  const int top = nearest(place.y);
  return {left, top, left + bitmap.width, top + bitmap.height};
}

/// Where on the canvas a bitmap's `ink` can show, once `toBitmap` takes the canvas to it; none
/// where it is seen in perspective.
std::optional<std::array<Point, 4>> reachOf(const Projection& toBitmap, const Bitmap::Extent& ink) {
  const std::optional<Projection> toCanvas = toBitmap.inverse();
  const auto& m = toBitmap.m;
  if (!toCanvas || m[6] != 0 || m[7] != 0 || m[8] != 1) return std::nullopt;
  // A pixel of the canvas takes some of the ink where its middle lies less than a pixel of the
  // bitmap from the middle of an inked pixel.
  const auto at = [&](int x, int y) { return toCanvas->apply(Point{x + 0.5, y + 0.5}); };
  const int left = ink.left - 1;
  const int top = ink.top - 1;
  return std::array{at(left, top), at(ink.right, top), at(ink.right, ink.bottom),
                    at(left, ink.bottom)};
}

bool isUpright(const Projection& projection) {
  const auto& m = projection.m;
  const double askew = std::abs(m[1]) + std::abs(m[3]) + 1e3 * (std::abs(m[6]) + std::abs(m[7]));
  return m[0] > 0 && m[4] > 0 && askew < 1e-6 && std::abs(m[8] - 1) < 1e-6;
}

/// The changes of a frame, gathered in bands of rows: in each band, the spans of columns that
/// anything changed in, from its top row to its bottom one.
class Changes {
 public:
  explicit Changes(const PixelRect& canvas)
      : canvas_(canvas), bands_(static_cast<std::size_t>((canvas.height() + kRows - 1) / kRows)) {}

  /// Where `sprite` can change pixels: its box, or, where it is turned, no more of it than the
  /// parallelogram that its ink reaches, band by band.
  void add(const Sprite& sprite) {
    const PixelRect box = sprite.box.clippedTo(canvas_);
    if (box.empty()) return;
    for (int band = box.top / kRows; band * kRows < box.bottom; ++band) {
      std::pair<int, int> span{box.left, box.right};
      if (sprite.reach) {
        const auto [left, right] = across(*sprite.reach, band * kRows, (band + 1) * kRows);
        span = {std::max(box.left, left), std::min(box.right, right)};
      }
      if (span.first < span.second) bands_[static_cast<std::size_t>(band)].push_back(span);
    }
  }

  /// The pixels that changed, as rectangles that do not overlap, so that no pixel is painted
  /// twice: band by band, and in each band as few as can be, side by side. Bands alike are one.
  std::vector<PixelRect> rects() {
    std::vector<PixelRect> rects;
    std::size_t above = 0;  // where the band above begins in `rects`
    for (std::size_t band = 0; band < bands_.size(); ++band) {
      std::vector<std::pair<int, int>>& spans = bands_[band];
      std::ranges::sort(spans);
      const int top = static_cast<int>(band) * kRows;
      const int bottom = std::min(canvas_.bottom, top + kRows);
      const std::size_t begin = rects.size();
      for (const auto& [left, right] : spans) {
        if (rects.size() > begin && left <= rects.back().right) {
          rects.back().right = std::max(rects.back().right, right);
        } else {
          rects.push_back({left, top, right, bottom});
        }
      }
      // A band that goes on the one above, side for side, makes it taller.
      const auto upper = std::span(rects).subspan(above, begin - above);
      const auto lower = std::span(rects).subspan(begin);
      const bool goesOn = !lower.empty() && upper.size() == lower.size() &&
                          std::ranges::equal(upper, lower, [&](const auto& a, const auto& b) {
                            return a.bottom == top && a.left == b.left && a.right == b.right;
                          });
      if (goesOn) {
        for (PixelRect& rect : upper) rect.bottom = bottom;
        rects.resize(begin);
      } else {
        above = begin;
      }
    }
    return rects;
  }

 private:
  /// Bands of this many rows: fewer rows follow a turned picture more closely, more give fewer
  /// rectangles to paint, each with its own cost.
  static constexpr int kRows = 16;

  /// The columns of the pixels from row `top` to before `bottom` whose middles may lie in `shape`,
  /// a parallelogram; with a pixel to spare on either side.
  static std::pair<int, int> across(const std::array<Point, 4>& shape, int top, int bottom) {
    double left = 1e9;
    double right = -1e9;
    const auto take = [&](double x) {
      left = std::min(left, x);
      right = std::max(right, x);
    };
    for (std::size_t i = 0; i < shape.size(); ++i) {
      const Point a = shape[i];
      const Point b = shape[(i + 1) % shape.size()];
      if (a.y >= top && a.y <= bottom) take(a.x);
      for (const int y : {top, bottom}) {
        if ((a.y < y) != (b.y < y)) take(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y));
      }
    }
    if (left > right) return {0, 0};
    return {nearest(left) - 2, nearest(right) + 2};
  }

  PixelRect canvas_;
  std::vector<std::vector<std::pair<int, int>>> bands_;
};

/// Where two frames can differ: under every sprite that is not in both, in the same order.
std::vector<PixelRect> differences(const std::vector<Sprite>& before,
                                   const std::vector<Sprite>& now, const PixelRect& canvas) {
  Changes changes(canvas);
  const auto mark = [&](const Sprite& sprite) { changes.add(sprite); };
  auto unmatched = before.begin();
  for (const Sprite& sprite : now) {
    const auto match = std::find(unmatched, before.end(), sprite);
    if (match == before.end()) {
      mark(sprite);
    } else {
      std::for_each(unmatched, match, mark);
      unmatched = match + 1;
    }
  }
  std::for_each(unmatched, before.end(), mark);
  return changes.rects();
}

bool hides(const Sprite& sprite, const PixelRect& area) {
  return sprite.opaque && sprite.box.clippedTo(area) == area;
}

}  // namespace

PixelRect Painter::centredIn(int width, int height) {
  // Whole multiples of 8 by 5, so that a backdrop ends exactly at the last row and column.
  const int unit = std::max(1, std::min(width / 8, height / 5));
  const int left = std::max(0, (width - unit * 8) / 2);
  const int top = std::max(0, (height - unit * 5) / 2);
  return {left, top, left + unit * 8, top + unit * 5};
}

void Painter::fitInto(int width, int height) {
  place_ = centredIn(width, height);
  if (target_.pixels == own_.pixels.data() && own_.width == place_.width()) return;
  own_ = Bitmap(place_.width(), place_.height());
  target_ = canvas_ = PixelGrid::of(own_);
  blank_ = true;
}

void Painter::fitInto(const PixelGrid& pixels) {
  if (pixels == target_) return;
  own_ = {};
  target_ = pixels;
  place_ = centredIn(std::min(pixels.width, static_cast<int>(pixels.stride)), pixels.height);
  canvas_ = {pixels.row(place_.top) + place_.left, place_.width(), place_.height(), pixels.stride};
  blank_ = true;
}

std::vector<PixelRect> Painter::paint(DrawList list) {
  if (!blank_ && !cache_.madeDo() && list == list_) return {};
  // The last frame's sprites are only compared with the new ones, and let their bitmaps go.
  for (Sprite& sprite : sprites_) sprite.bitmap.reset();
  const auto spare = static_cast<std::size_t>(kSpareCanvases * canvas_.size());
  list_ = std::move(list);
  // What lies off the canvas, or under an opaque backdrop, does not count as shown.
  bool unsure = false;
  std::vector<RasterCache::Request> wanted = requests(unsure);
  cache_.makeRoom(wanted, spare, static_cast<std::size_t>(kLingeringRoom * canvas_.size()));
  cache_.prepare(wanted);
  // Once made, a picture that might have hidden all below it may let some show through: then the
  // bitmaps below it are made side by side as well, rather than one by one as they are painted.
  while (unsure) {
    std::vector<RasterCache::Request> more = requests(unsure);
    if (more.size() == wanted.size()) break;
    wanted = std::move(more);
    cache_.prepare(wanted);
  }
  std::vector<Sprite> sprites = visibleSprites();
  std::vector<PixelRect> damage =
      blank_ ? std::vector{wholeCanvas()} : differences(sprites_, sprites, wholeCanvas());
  sprites_ = std::move(sprites);
  blank_ = false;

  paintOver(damage);
  std::vector<const Bitmap*> shown;
  for (const Sprite& sprite : sprites_) {
    if (sprite.bitmap) shown.push_back(sprite.bitmap.get());
  }
  std::ranges::sort(shown);
  const auto [end, last] = std::ranges::unique(shown);
  std::size_t budget = spare;
  for (auto each = shown.begin(); each != end; ++each) budget += (*each)->pixels.size();
  cache_.endFrame(budget);
  return damage;
}

void Painter::paintOver(const std::vector<PixelRect>& damage) {
  const auto paintIn = [this](const PixelRect& area) {
    auto lowest = sprites_.end() - 1;
    while (!hides(*lowest, area)) --lowest;
    // Most sprites lie elsewhere.
    std::for_each(lowest, sprites_.end(), [&](const Sprite& s) {
      if (!s.box.clippedTo(area).empty()) composite(s, area, canvas_);
    });
  };
  std::size_t pixels = 0;
  for (const PixelRect& area : damage) {
    pixels += static_cast<std::size_t>(area.width()) * static_cast<std::size_t>(area.height());
  }
  const unsigned painters =
      std::clamp(static_cast<unsigned>(pixels / kPixelsAPainter), 1U, painters_.most());
  // A piece is painted sprite by sprite, back to front: when it is this small, its canvas stays
  // in the processor's cache from the first sprite to the last.
  std::vector<PixelRect> pieces;
  for (const PixelRect& area : damage) {
    const auto rowBytes = sizeof(Pixel) * static_cast<std::size_t>(std::max(1, area.width()));
    const int rows = std::max(kRowsAPiece, static_cast<int>(kBytesAPiece / rowBytes));
    for (int top = area.top; top < area.bottom; top += rows) {
      pieces.push_back({area.left, top, area.right, std::min(area.bottom, top + rows)});
    }
  }
  if (painters < 2) {
    std::ranges::for_each(pieces, paintIn);
    return;
  }
  // The areas never overlap, and a pixel comes out the same in whichever piece of its area it is
  // painted, so the pieces can be painted side by side.
  std::atomic<std::size_t> next = 0;
  painters_.together(painters, [&] {
    for (std::size_t i = next++; i < pieces.size(); i = next++) paintIn(pieces[i]);
  });
}

/// Back to front; the first covers the whole canvas. What lies under it is not even rasterised.
std::vector<Sprite> Painter::visibleSprites() {
  std::vector<Sprite> sprites;
  const auto covered = [&] { return !sprites.empty() && hides(sprites.back(), wholeCanvas()); };
  for (auto quad = list_.rbegin(); quad != list_.rend() && !covered(); ++quad) {
    if (std::optional<Sprite> sprite = spriteFor(*quad)) sprites.push_back(std::move(*sprite));
  }
  if (!covered()) {
    sprites.push_back({.box = wholeCanvas(), .fill = toPixel(kWhite, 255), .opaque = true});
  }
  std::ranges::reverse(sprites);
  return sprites;
}

std::vector<RasterCache::Request> Painter::requests(bool& unsure) const {
  std::vector<RasterCache::Request> requests;
  unsure = false;
  for (auto quad = list_.rbegin(); quad != list_.rend(); ++quad) {
    const std::optional<Placing> placing = placingOf(*quad);
    if (!placing) continue;
    if (!placing->filled) requests.push_back(placing->request);
    // What might hide all below it may well do so.
    const std::optional<bool> hides = hidesAll(*quad, *placing);
    if (hides != false) {
      unsure = !hides.has_value();
      break;
    }
  }
  return requests;
}

std::optional<bool> Painter::hidesAll(const Quad& quad, const Placing& placing) const {
  const auto coversAll = [&](const PixelRect& box) {
    return box.clippedTo(wholeCanvas()) == wholeCanvas();
  };
  if (quad.wash.alpha != 1) return false;
  if (placing.filled) return coversAll(snapped(placing.place));
  if (!placing.request.upright) return false;
  const RasterCache::Raster* raster = cache_.find(placing.request);
  if (!raster) {
    return coversAll(snapped(placing.place.grown(1))) ? std::nullopt : std::optional(false);
  }
  return raster->opaque && raster->fits(placing.request.scale) &&
         coversAll(uprightBox(placing.place, *raster->bitmap));
}

std::optional<Painter::Placing> Painter::placingOf(const Quad& quad) const {
  const double zoom = canvas_.width / kStage.width;
  Placing placing{.toCanvas = Projection::scaledAndMoved(zoom, {}) * quad.toStage};
  placing.place = placing.toCanvas.apply(quad.bounds);
  if (!placing.toCanvas.inverse() || quad.bounds.width <= 0 || quad.bounds.height <= 0 ||
      snapped(placing.place.grown(1)).clippedTo(wholeCanvas()).empty()) {
    return std::nullopt;
  }

  const bool upright = isUpright(placing.toCanvas);
  if (const auto* plate = std::get_if<Plate>(&quad.image); plate && upright && plate->radius == 0) {
    placing.filled = true;
    return placing;
  }

  const auto [lesser, greater] = std::minmax(quad.magnification.x, quad.magnification.y);
  const double largest = std::sqrt(kBitmapCanvases * static_cast<double>(canvas_.size()) /
                                   (quad.bounds.width * quad.bounds.height));
  // Rounded, so that the noise in the length of a turned axis does not pass for growing.
  const double wanted = std::ceil(zoom * std::min(greater, 2 * lesser) * 1e5 - 0.01) / 1e5;
  const auto* artwork = std::get_if<std::shared_ptr<const Artwork>>(&quad.image);
  const double finest =
      artwork && (*artwork)->soft() ? kSoftZoom * std::min(greater, 2 * lesser) : largest;
  const double scale = std::clamp(wanted, 1e-3, std::min(largest, finest));
  const bool exact = upright && greater - lesser < 1e-6 && scale == wanted;
  placing.request = {&quad.image, quad.bounds, scale, exact};
  return placing;
}

std::optional<Sprite> Painter::spriteFor(const Quad& quad) {
  const std::optional<Placing> placing = placingOf(quad);
  if (!placing) return std::nullopt;
  const Rect& place = placing->place;
  Sprite sprite{.box = snapped(place.grown(1)), .wash = quad.wash};
  if (placing->filled) {
    sprite.box = snapped(place);
    sprite.fill = toPixel(std::get<Plate>(quad.image).color, 255);
    sprite.opaque = quad.wash.alpha == 1;
    return sprite.box.clippedTo(wholeCanvas()).empty() ? std::nullopt : std::optional(sprite);
  }

  const auto& [image, bounds, scale, exact] = placing->request;
  const RasterCache::Raster raster = cache_.get(*image, bounds, scale, exact);
  sprite.bitmap = raster.bitmap;
  sprite.serial = raster.serial;
  if (exact && raster.fits(scale)) {
    sprite.box = uprightBox(place, *raster.bitmap);
    sprite.opaque = raster.opaque && quad.wash.alpha == 1;
  } else {
    const Point corner{quad.bounds.x, quad.bounds.y};
    sprite.toBitmap = Projection::scaledAndMoved(raster.drawnScale, corner * -raster.drawnScale) *
                      *placing->toCanvas.inverse();
    sprite.reach = reachOf(*sprite.toBitmap, raster.bitmap->inked());
  }
  return sprite.box.clippedTo(wholeCanvas()).empty() ? std::nullopt : std::optional(sprite);
}

}  // namespace pebblewick

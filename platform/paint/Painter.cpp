#include "platform/paint/Painter.h"

#include <atomic>
#include <bit>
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
/// A picture that is still on the stage, but off the canvas, keeps its bitmap while such pictures
/// take at most this many canvases of pixels.
constexpr double kOutOfSightRoom = 1;
/// Pictures that wait by the canvas are rasterised before they come while those being rasterised
/// take at most this many canvases of pixels: the bitmaps of the screen that they come to share the
/// memory with those of the one that they replace.
constexpr double kAheadRoom = 0.25;
/// Large changes are painted on several threads, one for about this many pixels. More threads
/// would take more of the processor for the same work, as they wait for memory in turn.
constexpr std::size_t kPixelsAPainter = 500'000;
/// A pixel of a picture that is resampled takes about ten times as long as one laid pixel for
/// pixel, and many such pictures may change one over another, as the layers of a turning star do:
/// those that change take a thread for about this many of their pixels as well.
constexpr std::size_t kResampledAPainter = 600'000;
/// The changes are found in bands of so many rows.
constexpr int kRowsABand = 8;
/// The changes under a turned picture are marked this many rows at a time, each as wide as the
/// picture reaches in them.
constexpr int kRowsAStrip = 32;
/// A resampled picture hides what lies under it only where its solid part is this large, as a
/// backdrop seen in perspective is: for a smaller one, finding its solid samples costs about as
/// much as they save.
constexpr std::size_t kLeastHidingResampled = 256 * 256;
/// A picture is seen as a layer with the pictures on it when it has at least so many pixels: a room
/// that turns, say, rather than a card that flips.
constexpr std::size_t kLeastLayer = 512 * 512;
/// A picture goes onto the layer pixel for pixel where that puts its far edges out by less than
/// this many pixels: as much as an upright picture may be blown up to lie pixel for pixel on the
/// screen.
constexpr double kLayerSlack = 1;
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

bool isUpright(const Projection& projection) {
  const auto& m = projection.m;
  const double askew = std::abs(m[1]) + std::abs(m[3]) + 1e3 * (std::abs(m[6]) + std::abs(m[7]));
  return m[0] > 0 && m[4] > 0 && askew < 1e-6 && std::abs(m[8] - 1) < 1e-6;
}

/// The pixels that any of `rects` covers, as rectangles that do not overlap, so that no pixel is
/// painted twice: in bands from top to bottom, and in each band as few as can be, side by side.
std::vector<PixelRect> inBands(std::vector<PixelRect> rects) {
  std::vector<int> edges;
  for (const PixelRect& rect : rects) edges.insert(edges.end(), {rect.top, rect.bottom});
  std::ranges::sort(edges);
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

  // Those that reach down into the band, taken in from the top.
  std::ranges::sort(rects, {}, &PixelRect::top);
  auto next = rects.begin();
  std::vector<PixelRect> reaching;
  std::vector<std::pair<int, int>> spans;
  std::vector<PixelRect> band;
  std::vector<PixelRect> bands;
  std::size_t lastBand = 0;  // where the band above begins in `bands`
  for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
    const int top = edges[i];
    const int bottom = edges[i + 1];
    for (; next != rects.end() && next->top <= top; ++next) reaching.push_back(*next);
    std::erase_if(reaching, [&](const PixelRect& rect) { return rect.bottom <= top; });
    spans.clear();
    for (const PixelRect& rect : reaching) {
      if (rect.bottom >= bottom) spans.emplace_back(rect.left, rect.right);
    }
    std::ranges::sort(spans);
    band.clear();
    for (const auto& [left, right] : spans) {
      if (!band.empty() && left <= band.back().right) {
        band.back().right = std::max(band.back().right, right);
      } else {
        band.push_back({left, top, right, bottom});
      }
    }
    // A band that goes on the one above, side for side, makes it taller.
    const auto above = std::span(bands).subspan(lastBand);
    const bool goesOn = !band.empty() && above.size() == band.size() &&
                        std::ranges::equal(above, band, [&](const auto& a, const auto& b) {
                          return a.bottom == top && a.left == b.left && a.right == b.right;
                        });
    if (goesOn) {
      for (PixelRect& rect : above) rect.bottom = bottom;
    } else {
      lastBand = bands.size();
      bands.insert(bands.end(), band.begin(), band.end());
    }
  }
  return bands;
}

/// Leaves out those that lie wholly in another: a part of a picture mostly does.
std::vector<PixelRect> outermost(std::vector<PixelRect> rects) {
  const auto area = [](const PixelRect& rect) {
    return static_cast<std::int64_t>(rect.width()) * rect.height();
  };
  std::ranges::sort(rects, std::greater{}, area);
  std::vector<PixelRect> kept;
  for (const PixelRect& rect : rects) {
    if (std::ranges::none_of(
            kept, [&](const PixelRect& other) { return rect.clippedTo(other) == rect; })) {
      kept.push_back(rect);
    }
  }
  return kept;
}

std::size_t areaOf(const PixelRect& rect) {
  return static_cast<std::size_t>(rect.width()) * static_cast<std::size_t>(rect.height());
}

bool inPerspective(const Projection& projection) {
  return projection.m[6] != 0 || projection.m[7] != 0;
}

/// The pixels of the canvas that a sprite which is resampled covers, twice over in perspective,
/// which takes about twice as long a pixel.
std::size_t resampledPixels(const Sprite& sprite, const PixelRect& canvas) {
  const PixelRect box = sprite.box.clippedTo(canvas);
  if (!sprite.toBitmap || box.empty()) return 0;
  return areaOf(box) * (inPerspective(*sprite.toBitmap) ? 2 : 1);
}

/// The part of `strip` that the four-sided shape with `corners`, which has no dents, reaches into
/// with a pixel's centre, and a pixel more on either side.
PixelRect reachIn(const std::array<Point, 4>& corners, const PixelRect& strip) {
  const double high = strip.top + 0.5;
  const double low = strip.bottom - 0.5;
  double left = INFINITY;
  double right = -INFINITY;
  const auto take = [&](double x) {
    left = std::min(left, x);
    right = std::max(right, x);
  };
  for (std::size_t i = 0; i < corners.size(); ++i) {
    Point a = corners[i];
    Point b = corners[(i + 1) % corners.size()];
    if (a.y > b.y) std::swap(a, b);
    if (b.y < high || a.y > low) continue;
    if (b.y == a.y) {
      take(a.x);
      take(b.x);
      continue;
    }
    // The side, cut to the rows of the strip.
    for (const double y : {std::max(a.y, high), std::min(b.y, low)}) {
      take(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y));
    }
  }
  if (left > right) return {};
  return PixelRect{static_cast<int>(std::floor(left)) - 1, strip.top,
                   static_cast<int>(std::ceil(right)) + 2, strip.bottom}
      .clippedTo(strip);
}

/// Where a frame differs from the last.
struct Changes {
  /// Rectangles that do not overlap.
  std::vector<PixelRect> areas;
  /// The pixels of the canvas that those of the new sprites which are resampled cover.
  std::size_t resampled = 0;
};

/// Where two frames can differ: under every sprite that is not in both, in the same order. The
/// rows are taken kRowsABand at a time, from the top of the canvas: a picture that moves a little
/// then mostly changes the same rows as the picture under it or beside it, and the changes fall
/// into fewer and taller pieces, each painted with less ado.
Changes differences(const std::vector<Sprite>& before, const std::vector<Sprite>& now,
                    const PixelRect& canvas) {
  std::vector<PixelRect> changed;
  std::size_t resampled = 0;
  const auto mark = [&](const Sprite& sprite) {
    PixelRect box = sprite.box.clippedTo(canvas);
    if (box.empty()) return;
    const int top = box.top - canvas.top;
    const int bottom = box.bottom - canvas.top;
    box.top = canvas.top + top / kRowsABand * kRowsABand;
    box.bottom =
        std::min(canvas.bottom, canvas.top + (bottom + kRowsABand - 1) / kRowsABand * kRowsABand);
    if (!sprite.inkCorners) {
      changed.push_back(box);
      return;
    }
    for (int from = box.top; from < box.bottom; from += kRowsAStrip) {
      const PixelRect strip =
          reachIn(*sprite.inkCorners,
                  {box.left, from, box.right, std::min(box.bottom, from + kRowsAStrip)});
      if (!strip.empty()) changed.push_back(strip);
    }
  };
  auto unmatched = before.begin();
  for (const Sprite& sprite : now) {
    const auto match = std::find(unmatched, before.end(), sprite);
    if (match == before.end()) {
      mark(sprite);
      resampled += resampledPixels(sprite, canvas);
    } else {
      std::for_each(unmatched, match, mark);
      unmatched = match + 1;
    }
  }
  std::for_each(unmatched, before.end(), mark);
  return {inBands(outermost(std::move(changed))), resampled};
}

bool hides(const Sprite& sprite, const PixelRect& area) {
  return sprite.opaque && sprite.box.clippedTo(area) == area;
}

/// Which sprites reach into each band of kRowsABand rows of the canvas, one bit a sprite in their
/// order: most lie elsewhere, and a piece of the changes need not look at them.
class SpritesByBand {
 public:
  SpritesByBand(const std::vector<Sprite>& sprites, const PixelRect& canvas)
      : top_(canvas.top),
        words_((sprites.size() + kBits - 1) / kBits),
        bits_(static_cast<std::size_t>(bandOf(canvas.bottom - 1) + 1) * words_) {
    for (std::size_t i = 0; i < sprites.size(); ++i) {
      const PixelRect box = sprites[i].box.clippedTo(canvas);
      if (box.empty()) continue;
      for (int band = bandOf(box.top); band <= bandOf(box.bottom - 1); ++band) {
        bits_[static_cast<std::size_t>(band) * words_ + i / kBits] |= std::uint64_t{1} << i % kBits;
      }
    }
  }

  /// Calls `each` with every sprite in a band that `area` reaches into, from the front back, for as
  /// long as it returns true. `near` is room to work in.
  template <class Each>
  void frontToBack(const PixelRect& area, std::vector<std::uint64_t>& near,
                   const Each& each) const {
    near.assign(words_, 0);
    for (int band = bandOf(area.top); band <= bandOf(area.bottom - 1); ++band) {
      const auto row = std::span(bits_).subspan(static_cast<std::size_t>(band) * words_, words_);
      for (std::size_t w = 0; w < words_; ++w) near[w] |= row[w];
    }
    for (std::size_t w = words_; w-- > 0;) {
      for (std::uint64_t bits = near[w]; bits != 0;) {
        const int bit = std::bit_width(bits) - 1;
        bits ^= std::uint64_t{1} << bit;
        if (!each(w * kBits + static_cast<std::size_t>(bit))) return;
      }
    }
  }

 private:
  static constexpr std::size_t kBits = 64;

  int bandOf(int y) const { return (y - top_) / kRowsABand; }

  int top_;
  std::size_t words_;
  std::vector<std::uint64_t> bits_;
};

/// Whether `sprite` can hide what lies under it: a picture that is washed may let something show
/// through anywhere, and a resampled one is looked at only where its solid part is large.
bool mayHide(const Sprite& sprite) {
  if (sprite.wash != Wash{}) return false;
  if (!sprite.toBitmap) return sprite.bitmap || sprite.opaque;
  if (!sprite.bitmap) return false;
  const Bitmap::Extent solid = sprite.bitmap->solidBox();
  return static_cast<std::size_t>(solid.right - solid.left) * (solid.bottom - solid.top) >=
         kLeastHidingResampled;
}

/// Adds to what is hidden in each row of `area` what `sprite`, which `mayHide`, hides of what lies
/// under it: as one run a row, the longer where two do not meet. `resampled` is room to work in.
void hideUnder(const Sprite& sprite, const PixelRect& area, std::span<Hidden> hidden,
               std::vector<Hidden>& resampled) {
  const PixelRect part = sprite.box.clippedTo(area);
  if (sprite.toBitmap) {
    resampled.resize(static_cast<std::size_t>(part.height()));
    solidRuns(sprite, part, resampled);
  }
  for (int y = part.top; y < part.bottom; ++y) {
    Hidden solid;
    if (sprite.toBitmap) {
      solid = resampled[static_cast<std::size_t>(y - part.top)];
    } else {
      const Bitmap::Extent run = sprite.bitmap ? sprite.bitmap->solidAcross(y - sprite.box.top)
                                               : Bitmap::Extent{0, y, sprite.box.width(), y + 1};
      solid = {std::max(part.left, sprite.box.left + run.left),
               std::min(part.right, sprite.box.left + run.right)};
    }
    if (solid.right <= solid.left) continue;
    Hidden& row = hidden[static_cast<std::size_t>(y - area.top)];
    if (row.right <= row.left) {
      row = solid;
    } else if (solid.left <= row.right && row.left <= solid.right) {
      row = {std::min(row.left, solid.left), std::max(row.right, solid.right)};
    } else if (solid.right - solid.left > row.right - row.left) {
      row = solid;
    }
  }
}

/// Where the bitmap of `sprite` lies on that of `layer`, pixel for pixel, if it lies on it upright,
/// at its scale and wholly inside it.
std::optional<std::pair<int, int>> placeOn(const Sprite& layer, const Sprite& sprite) {
  if (!sprite.bitmap || !sprite.toBitmap || sprite.wash != Wash{}) return std::nullopt;
  const std::optional<Projection> toCanvas = sprite.toBitmap->inverse();
  if (!toCanvas) return std::nullopt;
  const Projection onLayer = *layer.toBitmap * *toCanvas;
  const auto at = [&](std::size_t i) { return onLayer.m[i] / onLayer.m[8]; };
  const Bitmap& bitmap = *sprite.bitmap;
  // Askew by less than a thousandth of a pixel from corner to corner, and with no depth.
  constexpr double kAskew = 1e-3;
  const bool upright = std::abs(at(1)) * bitmap.height < kAskew &&
                       std::abs(at(3)) * bitmap.width < kAskew &&
                       std::abs(at(6)) * bitmap.width < kAskew * 1e-3 &&
                       std::abs(at(7)) * bitmap.height < kAskew * 1e-3;
  if (!upright || std::abs(at(0) - 1) * bitmap.width >= kLayerSlack ||
      std::abs(at(4) - 1) * bitmap.height >= kLayerSlack) {
    return std::nullopt;
  }
  const int left = nearest(at(2));
  const int top = nearest(at(5));
  if (left < 0 || top < 0 || left + bitmap.width > layer.bitmap->width ||
      top + bitmap.height > layer.bitmap->height) {
    return std::nullopt;
  }
  return std::pair(left, top);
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
  placings_.assign(list_.size(), std::nullopt);
  // What lies off the canvas, or under an opaque backdrop, does not count as shown.
  bool unsure = false;
  std::vector<const Image*> outOfSight;
  std::vector<RasterCache::Request> near;
  std::vector<RasterCache::Request> wanted = requests(unsure, &outOfSight, &near);
  cache_.makeRoom(wanted, outOfSight,
                  {.spare = spare,
                   .lingering = static_cast<std::size_t>(kLingeringRoom * canvas_.size()),
                   .outOfSight = static_cast<std::size_t>(kOutOfSightRoom * canvas_.size())});
  cache_.prepare(wanted);
  cache_.rasteriseAhead(near, static_cast<std::size_t>(kAheadRoom * canvas_.size()));
  // Once made, a picture that might have hidden all below it may let some show through: then the
  // bitmaps below it are made side by side as well, rather than one by one as they are painted.
  while (unsure) {
    std::vector<RasterCache::Request> more = requests(unsure);
    if (more.size() == wanted.size()) break;
    wanted = std::move(more);
    cache_.prepare(wanted);
  }
  std::vector<Sprite> sprites = visibleSprites();
  flatten(sprites);
  Changes changes;
  if (blank_) {
    changes.areas = {wholeCanvas()};
    for (const Sprite& sprite : sprites)
      changes.resampled += resampledPixels(sprite, wholeCanvas());
  } else {
    changes = differences(sprites_, sprites, wholeCanvas());
  }
  sprites_ = std::move(sprites);
  blank_ = false;

  paintOver(changes.areas, changes.resampled);
  std::vector<const Bitmap*> shown;
  for (const Sprite& sprite : sprites_) {
    if (sprite.bitmap) shown.push_back(sprite.bitmap.get());
  }
  std::ranges::sort(shown);
  const auto [end, last] = std::ranges::unique(shown);
  std::size_t budget = spare;
  for (auto each = shown.begin(); each != end; ++each) budget += (*each)->pixels.size();
  cache_.endFrame(budget);
  return std::move(changes.areas);
}

void Painter::paintOver(const std::vector<PixelRect>& damage, std::size_t resampled) {
  const SpritesByBand byBand(sprites_, wholeCanvas());
  const auto paintIn = [this, &byBand](const PixelRect& area) {
    // Kept from one piece to the next.
    struct Scratch {
      std::vector<std::uint64_t> near;
      std::vector<const Sprite*> inArea;
      std::vector<std::size_t> hiddenOf;
      std::vector<Hidden> hidden;
      std::vector<Hidden> resampled;
    };
    thread_local Scratch scratch;
    auto& [near, inArea, hiddenOf, hidden, resampled] = scratch;
    // Those in the area, from the front down to the first that hides all of it, which the first
    // sprite of all does.
    inArea.clear();
    byBand.frontToBack(area, near, [&](std::size_t i) {
      const Sprite& sprite = sprites_[i];
      if (!sprite.box.clippedTo(area).empty()) inArea.push_back(&sprite);
      return !hides(sprite, area);
    });
    std::ranges::reverse(inArea);
    // From the top down, what the solid parts of those above hide of each, row by row. Those under
    // a picture that hides nothing are hidden as much as it is.
    const auto rows = static_cast<std::size_t>(area.height());
    constexpr std::size_t kNothing = -1;
    hiddenOf.assign(inArea.size(), kNothing);
    hidden.clear();
    for (std::size_t i = inArea.size() - 1; i > 0 && way_ == Way::Quickest; --i) {
      hiddenOf[i - 1] = hiddenOf[i];
      if (!mayHide(*inArea[i])) continue;
      hiddenOf[i - 1] = hidden.size();
      hidden.resize(hidden.size() + rows);
      const std::span<Hidden> under = std::span(hidden).subspan(hiddenOf[i - 1], rows);
      if (hiddenOf[i] != kNothing) {
        std::ranges::copy(std::span(hidden).subspan(hiddenOf[i], rows), under.begin());
      }
      hideUnder(*inArea[i], area, under, resampled);
    }
    for (std::size_t i = 0; i < inArea.size(); ++i) {
      const std::span<const Hidden> under = hiddenOf[i] == kNothing
                                                ? std::span<const Hidden>{}
                                                : std::span(hidden).subspan(hiddenOf[i], rows);
      composite(*inArea[i], area, canvas_, way_, under);
    }
  };
  std::size_t pixels = 0;
  for (const PixelRect& area : damage) pixels += areaOf(area);
  const unsigned painters = std::clamp(
      static_cast<unsigned>(std::max(pixels / kPixelsAPainter, resampled / kResampledAPainter)), 1U,
      painters_.most());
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
  // painted, so the pieces can be painted side by side. Each thread paints a run of pieces that lie
  // together, so that the pictures' pixels that they share are fetched only once, and then helps
  // with the runs of the others.
  struct Run {
    std::atomic<std::size_t> next;
    std::size_t end;
  };
  std::vector<Run> runs(painters);
  for (unsigned k = 0; k < painters; ++k) {
    runs[k].next = k * pieces.size() / painters;
    runs[k].end = (k + 1) * pieces.size() / painters;
  }
  std::atomic<unsigned> joined = 0;
  painters_.together(painters, [&] {
    const unsigned first = joined++;
    for (unsigned k = 0; k < painters; ++k) {
      Run& run = runs[(first + k) % painters];
      for (std::size_t i = run.next++; i < run.end; i = run.next++) paintIn(pieces[i]);
    }
  });
}

void Painter::flatten(std::vector<Sprite>& sprites) {
  if (way_ == Way::General) return;
  const auto base = std::ranges::find_if(sprites, [](const Sprite& sprite) {
    return sprite.bitmap && sprite.toBitmap && inPerspective(*sprite.toBitmap) &&
           sprite.wash == Wash{} && sprite.bitmap->pixels.size() >= kLeastLayer;
  });
  if (base == sprites.end()) {
    layer_ = {};
    onLayerBefore_.clear();
    movedOnLayer_.clear();
    return;
  }
  std::vector<std::tuple<std::uint64_t, int, int>> placed;
  // What goes onto the layer comes to lie under what stays over it, and so must not meet it.
  std::vector<std::tuple<std::uint64_t, int, int>> madeOf{{base->serial, 0, 0}};
  std::vector<const Sprite*> onto;
  std::vector<PixelRect> over;
  for (auto sprite = base + 1; sprite != sprites.end(); ++sprite) {
    bool still = false;
    if (const std::optional<std::pair<int, int>> at = placeOn(*base, *sprite)) {
      const auto& place = placed.emplace_back(sprite->serial, at->first, at->second);
      const auto before = std::ranges::find(onLayerBefore_, sprite->serial,
                                            [](const auto& each) { return std::get<0>(each); });
      const bool moved = std::ranges::find(movedOnLayer_, sprite->serial) != movedOnLayer_.end();
      if (!moved && before != onLayerBefore_.end() && *before != place) {
        movedOnLayer_.push_back(sprite->serial);
      }
      still = before != onLayerBefore_.end() && *before == place && !moved;
    }
    const bool meets = std::ranges::any_of(
        over, [&](const PixelRect& box) { return !box.clippedTo(sprite->box).empty(); });
    if (still && !meets) {
      madeOf.push_back(placed.back());
      onto.push_back(&*sprite);
    } else {
      over.push_back(sprite->box);
    }
  }
  onLayerBefore_ = std::move(placed);
  if (onto.empty()) {
    layer_ = {};
    return;
  }
  if (madeOf != layer_.madeOf) {
    const Bitmap& under = *base->bitmap;
    // The last frame's sprites have let go of the last layer, and its pages are taken already.
    if (!layer_.bitmap || layer_.bitmap.use_count() > 1 || layer_.bitmap->width != under.width ||
        layer_.bitmap->height != under.height) {
      layer_.bitmap = std::make_shared<Bitmap>(under.width, under.height);
    }
    Bitmap& layer = *layer_.bitmap;
    // In bands of rows side by side, as large a change is painted, so that the frame that makes it
    // is not held up: each band copies its rows and lays the pictures on them in turn.
    const unsigned bands = painters_.most();
    std::atomic<unsigned> next = 0;
    painters_.together(bands, [&] {
      for (unsigned band = next++; band < bands; band = next++) {
        const int top = layer.height * static_cast<int>(band) / static_cast<int>(bands);
        const int bottom = layer.height * static_cast<int>(band + 1) / static_cast<int>(bands);
        std::copy(under.row(top), under.row(bottom), layer.row(top));
        for (std::size_t i = 0; i < onto.size(); ++i) {
          const auto [laidSerial, left, up] = madeOf[i + 1];
          const Bitmap& laid = *onto[i]->bitmap;
          composite(
              {.box = {left, up, left + laid.width, up + laid.height}, .bitmap = onto[i]->bitmap},
              {0, top, layer.width, bottom}, layer, way_);
        }
      }
    });
    layer.findInk();
    // Apart from the serial numbers of the rasters.
    static std::uint64_t layers = 0;
    layer_.madeOf = std::move(madeOf);
    layer_.serial = std::uint64_t{1} << 63 | ++layers;
  }
  base->bitmap = layer_.bitmap;
  base->serial = layer_.serial;
  std::erase_if(sprites, [&](const Sprite& sprite) {
    return std::ranges::find(onto, &sprite) != onto.end();
  });
}

/// Back to front; the first covers the whole canvas. What lies under it is not even rasterised.
std::vector<Sprite> Painter::visibleSprites() {
  std::vector<Sprite> sprites;
  const auto covered = [&] { return !sprites.empty() && hides(sprites.back(), wholeCanvas()); };
  for (std::size_t i = list_.size(); i > 0 && !covered(); --i) {
    if (std::optional<Sprite> sprite = spriteFor(i - 1)) sprites.push_back(std::move(*sprite));
  }
  if (!covered()) {
    sprites.push_back({.box = wholeCanvas(), .fill = toPixel(kWhite, 255), .opaque = true});
  }
  std::ranges::reverse(sprites);
  return sprites;
}

std::vector<RasterCache::Request> Painter::requests(bool& unsure,
                                                    std::vector<const Image*>* outOfSight,
                                                    std::vector<RasterCache::Request>* near) const {
  std::vector<RasterCache::Request> requests;
  unsure = false;
  for (std::size_t i = list_.size(); i > 0; --i) {
    const Quad& quad = list_[i - 1];
    const std::optional<Placing>& placing = placingOf(i - 1);
    if (!placing) {
      if (outOfSight) outOfSight->push_back(&quad.image);
      // A picture that waits by the canvas, as one that is about to slide in does.
      const PixelRect& canvas = wholeCanvas();
      const PixelRect around{canvas.left - canvas.width(), canvas.top - canvas.height(),
                             canvas.right + canvas.width(), canvas.bottom + canvas.height()};
      if (const std::optional<Placing> waiting = near ? placingOf(quad, around) : std::nullopt;
          waiting && !waiting->filled) {
        near->push_back(waiting->request);
      }
      continue;
    }
    if (!placing->filled) requests.push_back(placing->request);
    // What might hide all below it may well do so.
    const std::optional<bool> hides = hidesAll(quad, *placing);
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

std::optional<Painter::Placing> Painter::placingOf(const Quad& quad,
                                                   std::optional<PixelRect> reach) const {
  const double zoom = canvas_.width / kStage.width;
  Placing placing{.toCanvas = Projection::scaledAndMoved(zoom, {}) * quad.toStage};
  placing.place = placing.toCanvas.apply(quad.bounds);
  if (!placing.toCanvas.inverse() || quad.bounds.width <= 0 || quad.bounds.height <= 0 ||
      snapped(placing.place.grown(1)).clippedTo(reach.value_or(wholeCanvas())).empty()) {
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

const std::optional<Painter::Placing>& Painter::placingOf(std::size_t index) const {
  if (!placings_[index]) placings_[index] = placingOf(list_[index]);
  return *placings_[index];
}

std::optional<Sprite> Painter::spriteFor(std::size_t index) {
  const Quad& quad = list_[index];
  const std::optional<Placing>& placing = placingOf(index);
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
    if (!inPerspective(*sprite.toBitmap)) {
      if (const std::optional<Projection> toCanvas = sprite.toBitmap->inverse()) {
        // A sample takes the pixels on either side of it.
        const Bitmap::Extent ink = raster.bitmap->inked();
        const auto left = static_cast<double>(ink.left - 1);
        const auto top = static_cast<double>(ink.top - 1);
        const auto right = static_cast<double>(ink.right + 1);
        const auto bottom = static_cast<double>(ink.bottom + 1);
        sprite.inkCorners =
            std::array{toCanvas->apply(Point{left, top}), toCanvas->apply(Point{right, top}),
                       toCanvas->apply(Point{right, bottom}), toCanvas->apply(Point{left, bottom})};
      }
    }
  }
  return sprite.box.clippedTo(wholeCanvas()).empty() ? std::nullopt : std::optional(sprite);
}

}  // namespace pebblewick

#include "platform/paint/RasterCache.h"

#include <atomic>
#include <utility>

#include "platform/display/Artwork.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace pebblewick {
namespace {

#if defined(__GLIBC__)
/// Bitmaps are large and come and go with the screens. Each gets pages of its own, so that the
/// memory goes back to the system when it is dropped; otherwise the C library would soon keep them
/// in its heap, where the gaps that they leave stay taken.
[[maybe_unused]] const bool bitmapsMapped = mallopt(M_MMAP_THRESHOLD, 256 * 1024) != 0;
#endif

/// While an image changes size, it may be blown up this little.
constexpr double kSmallestWhileMoving = 0.85;
/// Shrunk by more than this, a bitmap would shimmer.
constexpr double kLargestUsable = 2;

double nextStepUp(double scale) { return std::exp2(std::ceil(2 * std::log2(scale)) / 2); }

Bitmap drawPlate(const Plate& plate, double scale) {
  Bitmap bitmap = Bitmap::covering({0, 0, plate.size.width, plate.size.height}, scale);
  const Point half = plate.size.centre() * scale;
  const double radius = std::min({plate.radius * scale, half.x, half.y});
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      const Point out{std::abs(x + 0.5 - half.x) - half.x + radius,
                      std::abs(y + 0.5 - half.y) - half.y + radius};
      const double distance = out.x > 0 && out.y > 0 ? out.length() : std::max(out.x, out.y);
      const double cover = std::clamp(radius - distance + 0.5, 0.0, 1.0);
      bitmap.row(y)[x] = toPixel(plate.color, static_cast<std::uint32_t>(cover * 255));
    }
  }
  return bitmap;
}

/// While a better bitmap is on its way, one this much too small or too large will do.
constexpr double kMakeDoAside = 2;

RasterCache::Raster rasterise(Rasteriser& rasteriser, const Image& image, const Rect& bounds,
                              double scale) {
  Bitmap bitmap;
  double drawnScale = scale;
  if (const auto* plate = std::get_if<Plate>(&image)) {
    bitmap = drawPlate(*plate, scale);
  } else if (const auto* run = std::get_if<TextRun>(&image)) {
    bitmap = rasteriser.draw(*run, bounds, scale);
  } else {
    bitmap = rasteriser.draw(*std::get<std::shared_ptr<const Artwork>>(image), scale);
    drawnScale = std::max(bitmap.width, bitmap.height) / std::max(bounds.width, bounds.height);
  }
  const bool opaque = std::ranges::all_of(bitmap.pixels, [](Pixel p) { return p >> 24 >= 0xFE; });
  bitmap.findInk();
  static std::atomic<std::uint64_t> made = 0;
  return {std::make_shared<const Bitmap>(std::move(bitmap)), ++made, scale, drawnScale, opaque};
}

}  // namespace

RasterCache::Aside::Aside(Rasteriser& rasteriser)
    : rasteriser_(rasteriser), thread_([this](const std::stop_token& stop) { work(stop); }) {}

void RasterCache::Aside::add(Job job) {
  const std::scoped_lock lock(mutex_);
  jobs_.push_back(std::move(job));
  wake_.notify_one();
}

std::vector<RasterCache::Aside::Done> RasterCache::Aside::takeDone() {
  const std::scoped_lock lock(mutex_);
  return std::exchange(done_, {});
}

void RasterCache::Aside::work(const std::stop_token& stop) {
  while (true) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      if (!wake_.wait(lock, stop, [this] { return !jobs_.empty(); })) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    Raster raster = rasterise(rasteriser_, job.artwork, job.bounds, job.scale);
    const std::scoped_lock lock(mutex_);
    done_.push_back({std::move(job), std::move(raster)});
  }
}

void RasterCache::rasteriseAside() {
  if (!aside_) aside_ = std::make_unique<Aside>(rasteriser_);
}

void RasterCache::takeWhatWasDoneAside() {
  if (!aside_) return;
  for (auto& [job, raster] : aside_->takeDone()) {
    Entry& entry = entries_[job.artwork];
    std::erase(entry.coming, job.scale);
    raster.lastUsed = frame_;
    entry.rasters.push_back(std::move(raster));
  }
}

RasterCache::Raster* RasterCache::makeDoAside(const Image& image, Entry& entry, const Rect& bounds,
                                              double scale, double wanted) {
  const auto* artwork = std::get_if<std::shared_ptr<const Artwork>>(&image);
  if (!aside_ || !artwork) return nullptr;
  const auto near = std::ranges::min_element(entry.rasters, {}, [&](const Raster& raster) {
    return std::abs(std::log(raster.scale / scale));
  });
  if (near == entry.rasters.end() || near->scale < scale / kMakeDoAside ||
      near->scale > scale * kMakeDoAside) {
    return nullptr;
  }
  if (std::ranges::find(entry.coming, wanted) == entry.coming.end()) {
    entry.coming.push_back(wanted);
    aside_->add({*artwork, bounds, wanted});
  }
  madeDoIn_ = frame_;
  return &*near;
}

RasterCache::Raster RasterCache::get(const Image& image, const Rect& bounds, double scale,
                                     bool upright) {
  Entry& entry = entries_[image];
  std::erase_if(entry.requests, [&](const auto& request) { return request.second < frame_ - 1; });
  const bool steady = std::ranges::count(entry.requests, std::pair(scale, frame_ - 1)) > 0;
  const bool fresh = entry.requests.empty();
  entry.requests.emplace_back(scale, frame_);

  const bool wantsExact = upright && (steady || fresh);
  const double smallest = scale * (steady ? 1 : kSmallestWhileMoving);
  auto found = std::ranges::find_if(entry.rasters, [&](const Raster& r) { return r.fits(scale); });
  if (found == entry.rasters.end() && !wantsExact) {
    if (!steady) madeDoIn_ = frame_;
    found = std::ranges::find_if(entry.rasters, [&](const Raster& raster) {
      return raster.scale >= smallest && raster.scale <= scale * kLargestUsable;
    });
  }
  if (found == entry.rasters.end()) {
    const double wanted = wantsExact ? scale : nextStepUp(scale);
    if (Raster* makeDo = makeDoAside(image, entry, bounds, scale, wanted)) {
      makeDo->lastUsed = frame_;
      return *makeDo;
    }
    found = entry.rasters.insert(found, rasterise(rasteriser_, image, bounds, wanted));
  }
  found->lastUsed = frame_;
  return *found;
}

void RasterCache::makeRoom(const DrawList& list, std::size_t spare) {
  std::vector<const Entry*> wanted;
  for (const Quad& quad : list) {
    if (const auto found = entries_.find(quad.image); found != entries_.end()) {
      wanted.push_back(&found->second);
    }
  }
  std::ranges::sort(wanted);
  dropOldest(spare,
             [&](const Entry& entry) { return !std::ranges::binary_search(wanted, &entry); });
}

void RasterCache::endFrame(std::size_t budget) {
  takeWhatWasDoneAside();
  std::erase_if(entries_, [](const auto& item) {
    const auto* artwork = std::get_if<std::shared_ptr<const Artwork>>(&item.first);
    return item.second.rasters.empty() || (artwork && artwork->use_count() == 1);
  });
  dropOldest(budget, [](const Entry&) { return true; });
  ++frame_;
}

void RasterCache::dropOldest(std::size_t budget, const std::function<bool(const Entry&)>& among) {
  std::map<long, std::size_t, std::greater<>> pixelsByAge;
  for (const auto& [image, entry] : entries_) {
    if (!among(entry)) continue;
    for (const Raster& raster : entry.rasters) {
      pixelsByAge[raster.lastUsed] += raster.bitmap->pixels.size();
    }
  }
  std::size_t total = 0;
  long oldestKept = frame_;
  for (const auto& [lastUsed, pixels] : pixelsByAge) {
    total += pixels;
    if (total <= budget) oldestKept = lastUsed;
  }
  for (auto& [image, entry] : entries_) {
    if (!among(entry)) continue;
    std::erase_if(entry.rasters, [&](const Raster& r) { return r.lastUsed < oldestKept; });
  }
}

}  // namespace pebblewick

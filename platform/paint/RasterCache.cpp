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
/// Pictures are rasterised and painted on many threads, and the C library would give each of them a
/// heap of its own, up to eight for every core, each with gaps of its own.
[[maybe_unused]] const bool fewHeaps = mallopt(M_ARENA_MAX, 2) != 0;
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
  // How far a pixel lies out across and down, beyond the square that the corners go round.
  const auto outAt = [&](int at, double middle) {
    return std::abs(at + 0.5 - middle) - middle + radius;
  };
  const auto pixelAt = [&](Point out) {
    const double distance = out.x > 0 && out.y > 0 ? out.length() : std::max(out.x, out.y);
    const double cover = std::clamp(radius - distance + 0.5, 0.0, 1.0);
    return toPixel(plate.color, static_cast<std::uint32_t>(cover * 255));
  };
  for (int y = 0; y < bitmap.height; ++y) {
    const double down = outAt(y, half.y);
    // A pixel that lies no further out across than this is as far from the edge as the row's
    // middle, or wholly inside as the middle is: so only the ends of a row are worked out pixel by
    // pixel.
    const double inside = radius - 0.5;
    const double across =
        down <= inside ? std::max(std::min(down, 0.0), std::min(inside, 0.0)) : std::min(down, 0.0);
    Pixel* row = bitmap.row(y);
    int left = 0;
    for (; left < bitmap.width && outAt(left, half.x) > across; ++left) {
      row[left] = pixelAt({outAt(left, half.x), down});
    }
    int right = bitmap.width;
    for (; right > left && outAt(right - 1, half.x) > across; --right) {
      row[right - 1] = pixelAt({outAt(right - 1, half.x), down});
    }
    std::fill(row + left, row + right, pixelAt({across, down}));
  }
  return bitmap;
}

/// How long the bitmap of a picture that has left the stage may linger.
constexpr long kLingeringFrames = 15;

/// While a better bitmap is on its way, one this much too small or too large will do.
constexpr double kMakeDoAside = 2;

RasterCache::Raster rasterise(Rasteriser& rasteriser, const Image& image, const Rect& bounds,
                              double scale, bool unhurried = false) {
  Bitmap bitmap;
  double drawnScale = scale;
  if (const auto* plate = std::get_if<Plate>(&image)) {
    bitmap = drawPlate(*plate, scale);
  } else if (const auto* run = std::get_if<TextRun>(&image)) {
    bitmap = rasteriser.draw(*run, bounds, scale);
  } else {
    const Artwork& artwork = *std::get<std::shared_ptr<const Artwork>>(image);
    bitmap = unhurried ? rasteriser.drawUnhurried(artwork, scale) : rasteriser.draw(artwork, scale);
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
    Raster raster = rasterise(rasteriser_, job.image, job.bounds, job.scale, true);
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
    Entry& entry = entries_[job.image];
    std::erase(entry.coming, job.scale);
    raster.ahead = job.ahead > 0;
    // What it took, rather than what it was thought to take.
    if (raster.ahead) ahead_ += raster.bitmap->pixels.size() - job.ahead;
    raster.lastUsed = frame_;
    entry.rasters.push_back(std::move(raster));
  }
}

void RasterCache::prune(Entry& entry) const {
  std::erase_if(entry.requests, [&](const auto& request) { return request.second < frame_ - 1; });
}

RasterCache::Choice RasterCache::choose(const Entry& entry, double scale, bool upright) const {
  const bool steady = std::ranges::count(entry.requests, std::pair(scale, frame_ - 1)) > 0;
  const bool fresh = entry.requests.empty();
  const bool wantsExact = upright && (steady || fresh);
  const auto& rasters = entry.rasters;
  auto found =
      std::ranges::find_if(rasters, [&](const Raster& raster) { return raster.fits(scale); });
  const bool makingDo = found == rasters.end() && !wantsExact && !steady;
  // One that keeps its size as it turns needs no more pixels than at rest, where it may well stop.
  Choice choice{.wanted = wantsExact || steady ? scale : nextStepUp(scale),
                .makingDo = makingDo,
                .exact = wantsExact,
                .smallest = scale * (steady ? 1 : kSmallestWhileMoving),
                .largest = scale * kLargestUsable};
  if (found == rasters.end() && !wantsExact) {
    found = std::ranges::find_if(
        rasters, [&](const Raster& raster) { return choice.wouldDo(raster.scale); });
  }
  choice.found = static_cast<std::size_t>(found - rasters.begin());
  return choice;
}

const RasterCache::Raster* RasterCache::standIn(const Image& image, const Entry& entry,
                                                double scale) const {
  if (!aside_ || !std::holds_alternative<std::shared_ptr<const Artwork>>(image)) return nullptr;
  const auto near = std::ranges::min_element(entry.rasters, {}, [&](const Raster& raster) {
    return std::abs(std::log(raster.scale / scale));
  });
  if (near == entry.rasters.end() || near->scale < scale / kMakeDoAside ||
      near->scale > scale * kMakeDoAside) {
    return nullptr;
  }
  return &*near;
}

void RasterCache::prepare(const std::vector<Request>& requests) {
  if (!aside_) return;
  // Mostly every picture has a bitmap that will do already, and the frame makes none. One that
  // fits will do whatever was asked before; for a picture that is not upright, what was asked in
  // the frame before decides, which this frame's requests do not change.
  const auto doneAlready = [&](const Request& request) {
    const auto known = entries_.find(*request.image);
    if (known == entries_.end()) return false;
    const Entry& entry = known->second;
    return std::ranges::any_of(entry.rasters,
                               [&](const Raster& raster) { return raster.fits(request.scale); }) ||
           (!request.upright &&
            choose(entry, request.scale, request.upright).found < entry.rasters.size());
  };
  if (std::ranges::all_of(requests, doneAlready)) return;
  // What the frame's calls to `get` will find, from copies of the entries that they would change.
  struct Job {
    const Image* image;
    Rect bounds;
    double scale;
    Raster raster;
  };
  std::vector<Job> jobs;
  std::map<Image, Entry> planned;
  for (const Request& request : requests) {
    const auto [copy, first] = planned.try_emplace(*request.image);
    Entry& entry = copy->second;
    if (first) {
      if (const auto known = entries_.find(*request.image); known != entries_.end()) {
        entry.rasters = known->second.rasters;
        entry.requests = known->second.requests;
      }
      prune(entry);
    }
    const Choice choice = choose(entry, request.scale, request.upright);
    entry.requests.emplace_back(request.scale, frame_);
    if (choice.found < entry.rasters.size() || standIn(*request.image, entry, request.scale)) {
      continue;
    }
    // Until it is made, only its size counts.
    entry.rasters.push_back(
        {std::make_shared<const Bitmap>(Bitmap::sizeCovering(request.bounds, choice.wanted)), 0,
         choice.wanted});
    jobs.push_back({request.image, request.bounds, choice.wanted, {}});
  }
  if (jobs.empty()) return;

  // Text is drawn here, one run after another, and pictures on the other threads, largest first.
  const auto isText = [](const Job& job) { return std::holds_alternative<TextRun>(*job.image); };
  const auto pictures = std::stable_partition(jobs.begin(), jobs.end(), isText);
  std::stable_sort(pictures, jobs.end(), [](const Job& a, const Job& b) {
    return a.bounds.width * a.bounds.height * a.scale * a.scale >
           b.bounds.width * b.bounds.height * b.scale * b.scale;
  });
  std::atomic<std::size_t> next = static_cast<std::size_t>(pictures - jobs.begin());
  const std::thread::id frame = std::this_thread::get_id();
  const auto threads =
      static_cast<unsigned>(std::clamp<std::ptrdiff_t>(jobs.end() - pictures, 1, drawers_.most()));
  drawers_.together(threads, [&] {
    if (std::this_thread::get_id() == frame) {
      for (auto text = jobs.begin(); text != pictures; ++text) {
        text->raster = rasterise(rasteriser_, *text->image, text->bounds, text->scale);
      }
    }
    for (std::size_t i = next++; i < jobs.size(); i = next++) {
      jobs[i].raster = rasterise(rasteriser_, *jobs[i].image, jobs[i].bounds, jobs[i].scale);
    }
  });
  for (Job& job : jobs) {
    job.raster.lastUsed = frame_;
    entries_[*job.image].rasters.push_back(std::move(job.raster));
  }
}

RasterCache::Raster RasterCache::get(const Image& image, const Rect& bounds, double scale,
                                     bool upright) {
  Entry& entry = entries_[image];
  prune(entry);
  const Choice choice = choose(entry, scale, upright);
  entry.requests.emplace_back(scale, frame_);
  if (choice.makingDo) madeDoIn_ = frame_;
  if (choice.found < entry.rasters.size()) {
    Raster& found = entry.rasters[choice.found];
    found.lastUsed = frame_;
    shown(found);
    return found;
  }
  if (const Raster* standing = standIn(image, entry, scale)) {
    // The better one is made aside, and shows in a later frame. One on its way may do as well: a
    // picture that grows quickly outgrows what it asked for before long, but not what will do.
    const bool willDo = std::ranges::any_of(entry.coming, [&](double coming) {
      return coming == choice.wanted || (!choice.exact && choice.wouldDo(coming));
    });
    if (!willDo) {
      entry.coming.push_back(choice.wanted);
      aside_->add({image, bounds, choice.wanted});
    }
    madeDoIn_ = frame_;
    Raster& found = entry.rasters[static_cast<std::size_t>(standing - entry.rasters.data())];
    found.lastUsed = frame_;
    shown(found);
    return found;
  }
  Raster& made = entry.rasters.emplace_back(rasterise(rasteriser_, image, bounds, choice.wanted));
  made.lastUsed = frame_;
  return made;
}

void RasterCache::shown(Raster& raster) {
  dropped(raster);
  raster.ahead = false;
}

void RasterCache::dropped(const Raster& raster) {
  if (raster.ahead) ahead_ -= raster.bitmap->pixels.size();
}

void RasterCache::rasteriseAhead(const std::vector<Request>& requests, std::size_t room) {
  if (!aside_) return;
  for (const Request& request : requests) {
    // Text is drawn on the frame's thread only.
    if (std::holds_alternative<TextRun>(*request.image)) continue;
    Entry& entry = entries_[*request.image];
    // One that has a bitmap that will do, as a turned picture mostly has, needs no other.
    if (!entry.coming.empty() || find(request)) continue;
    // As `get` would choose when it comes, not having been asked for before.
    const double scale = choose({}, request.scale, request.upright).wanted;
    const Bitmap size = Bitmap::sizeCovering(request.bounds, scale);
    const std::size_t pixels = static_cast<std::size_t>(size.width) * size.height;
    if (ahead_ + pixels > room) continue;
    ahead_ += pixels;
    entry.coming.push_back(scale);
    aside_->add({*request.image, request.bounds, scale, pixels});
  }
}

const RasterCache::Raster* RasterCache::find(const Request& request) const {
  const auto known = entries_.find(*request.image);
  if (known == entries_.end()) return nullptr;
  const Entry& entry = known->second;
  const std::size_t found = choose(entry, request.scale, request.upright).found;
  return found < entry.rasters.size() ? &entry.rasters[found]
                                      : standIn(*request.image, entry, request.scale);
}

void RasterCache::makeRoom(const std::vector<Request>& shown,
                           const std::vector<const Image*>& outOfSight, const Room& room) {
  // Those that came in a still moment, while no frame was drawn.
  takeWhatWasDoneAside();
  std::size_t left = room.lingering;
  std::vector<const Entry*> wanted;
  for (const Request& request : shown) {
    if (const auto found = entries_.find(*request.image); found != entries_.end()) {
      wanted.push_back(&found->second);
    } else {
      // A picture that the frame shows for the first time takes its room too, as a new screen's
      // do in the frame that the last one leaves in.
      const Bitmap size =
          Bitmap::sizeCovering(request.bounds, choose({}, request.scale, request.upright).wanted);
      left -= std::min(left, static_cast<std::size_t>(size.width) * size.height);
    }
  }
  std::ranges::sort(wanted);
  const auto onScreen = [&](const Entry& entry) {
    return std::ranges::binary_search(wanted, &entry);
  };

  std::vector<const Raster*> recent;
  for (const auto& [image, entry] : entries_) {
    if (entry.rasters.empty()) continue;
    const Raster& last = *std::ranges::max_element(entry.rasters, {}, &Raster::lastUsed);
    const std::size_t pixels = last.bitmap->pixels.size();
    const auto* artwork = std::get_if<std::shared_ptr<const Artwork>>(&image);
    if (onScreen(entry)) {
      left -= std::min(left, pixels);
    } else if (artwork && artwork->use_count() > 1 && last.lastUsed >= frame_ - kLingeringFrames) {
      recent.push_back(&last);
    }
  }
  std::ranges::sort(recent, std::greater{}, &Raster::lastUsed);
  lingering_.clear();
  for (const Raster* raster : recent) {
    if (raster->bitmap->pixels.size() > left) break;
    left -= raster->bitmap->pixels.size();
    lingering_.push_back(raster->serial);
  }
  left = room.outOfSight;
  for (const Image* image : outOfSight) {
    const auto found = entries_.find(*image);
    if (found == entries_.end() || found->second.rasters.empty() || onScreen(found->second)) {
      continue;
    }
    const Raster& last = *std::ranges::max_element(found->second.rasters, {}, &Raster::lastUsed);
    const std::size_t pixels = last.bitmap->pixels.size();
    if (pixels > left || std::ranges::count(lingering_, last.serial) > 0) continue;
    left -= pixels;
    lingering_.push_back(last.serial);
  }
  dropOldest(room.spare, [&](const Entry& entry) { return !onScreen(entry); });
}

void RasterCache::endFrame(std::size_t budget) {
  takeWhatWasDoneAside();
  std::erase_if(entries_, [this](const auto& item) {
    const auto* artwork = std::get_if<std::shared_ptr<const Artwork>>(&item.first);
    const Entry& entry = item.second;
    const bool gone =
        (entry.rasters.empty() && entry.coming.empty()) || (artwork && artwork->use_count() == 1);
    if (gone)
      std::ranges::for_each(entry.rasters, [this](const Raster& raster) { dropped(raster); });
    return gone;
  });
  dropOldest(budget, [](const Entry&) { return true; });
  ++frame_;
}

std::size_t RasterCache::pixels() const {
  std::size_t pixels = 0;
  for (const auto& [image, entry] : entries_) {
    for (const Raster& raster : entry.rasters) pixels += raster.bitmap->pixels.size();
  }
  return pixels;
}

void RasterCache::dropOldest(std::size_t budget, const std::function<bool(const Entry&)>& among) {
  const auto lingers = [&](const Raster& raster) {
    return std::ranges::find(lingering_, raster.serial) != lingering_.end();
  };
  std::vector<std::pair<long, std::size_t>> pixelsByAge;
  std::size_t all = 0;
  for (const auto& [image, entry] : entries_) {
    if (!among(entry)) continue;
    for (const Raster& raster : entry.rasters) {
      if (lingers(raster)) continue;
      pixelsByAge.emplace_back(raster.lastUsed, raster.bitmap->pixels.size());
      all += raster.bitmap->pixels.size();
    }
  }
  // Mostly they all fit.
  if (all <= budget) return;
  // The newest first; those last used in the same frame go or stay together.
  std::ranges::sort(pixelsByAge, std::greater{});
  std::size_t total = 0;
  long oldestKept = frame_;
  for (auto each = pixelsByAge.begin(); each != pixelsByAge.end(); ++each) {
    total += each->second;
    const bool lastOfItsFrame = each + 1 == pixelsByAge.end() || (each + 1)->first != each->first;
    if (lastOfItsFrame && total <= budget) oldestKept = each->first;
  }
  for (auto& [image, entry] : entries_) {
    if (!among(entry)) continue;
    std::erase_if(entry.rasters, [&](const Raster& raster) {
      const bool old = raster.lastUsed < oldestKept && !lingers(raster);
      if (old) dropped(raster);
      return old;
    });
  }
}

}  // namespace pebblewick

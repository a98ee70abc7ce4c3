// Keeps images as bitmaps, at the sizes at which they reach the screen.
//
// An image that stands upright and keeps its size gets a bitmap of exactly that size. One that
// turns or grows makes do with any that is large enough, and new ones come in coarse steps.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "platform/core/Workers.h"
#include "platform/display/Rasteriser.h"

namespace pebblewick {

class RasterCache {
 public:
  struct Raster {
    std::shared_ptr<const Bitmap> bitmap;
    /// Different for every bitmap ever made, and never 0.
    std::uint64_t serial = 0;
    /// Pixels to one of the image's units.
    double scale = 0;
    /// What came of that, which for a picture is up to a pixel more along its longer side.
    double drawnScale = 0;
    bool opaque = false;
    long lastUsed = 0;
    /// It was made ahead, and has not been shown yet.
    bool ahead = false;

    /// Whether it is within half a pixel of the size that `wanted` scale would give.
    bool fits(double wanted) const {
      return std::abs(wanted / scale - 1) * std::max(bitmap->width, bitmap->height) < 0.5;
    }
  };

  /// What a frame asks `get` for.
  struct Request {
    const Image* image;
    Rect bounds;
    double scale;
    bool upright;
  };

  explicit RasterCache(Rasteriser& rasteriser) : rasteriser_(rasteriser) {}

  /// From now on, a picture that already has a bitmap to make do with for a while gets its better
  /// one on another thread, so that no frame waits for it, and the new bitmaps that a frame needs
  /// are made side by side on several threads. The rasteriser must then be able to draw pictures,
  /// though not text, on any thread.
  void rasteriseAside();

  /// Before a frame asks `get` for `requests`, in that order: makes the bitmaps that those calls
  /// would make one after another, at once.
  void prepare(const std::vector<Request>& requests);
  Raster get(const Image& image, const Rect& bounds, double scale, bool upright);
  /// Where pictures are rasterised aside: the bitmaps that `requests` would make, for pictures and
  /// plates that are not shown yet, are made there too, ready for when they come, while those made
  /// or being made so and not shown yet take at most `room` pixels.
  void rasteriseAhead(const std::vector<Request>& requests, std::size_t room);
  /// What `get` would now give for `request`, if it need not make it.
  const Raster* find(const Request& request) const;

  /// Pixels that `makeRoom` may keep of bitmaps that a frame does not show.
  struct Room {
    /// Of the most recently used.
    std::size_t spare;
    /// Of those that linger, together with the bitmaps that the frame shows.
    std::size_t lingering;
    /// Of those out of sight, besides.
    std::size_t outOfSight;
  };
  /// Before a frame that will ask for `shown`: the bitmaps of other images make room for those
  /// that it will need, but for the most recently used. Besides, a picture that has just left the
  /// screen, and that something still holds, keeps its last bitmap for a while: it may well come
  /// back. One that is still on the stage, but `outOfSight`, keeps it as long as it stays there,
  /// as a panel does that slides out and in again.
  void makeRoom(const std::vector<Request>& shown, const std::vector<const Image*>& outOfSight,
                const Room& room);
  /// Drops the pictures that nothing holds any more, and then the bitmaps that have been unused
  /// longest until the rest take at most `budget` pixels, those that linger aside.
  void endFrame(std::size_t budget);

  /// Whether the last frame made do with a bitmap that it would replace if it were drawn again.
  bool madeDo() const { return madeDoIn_ == frame_ - 1; }
  /// Those of all the bitmaps that it holds.
  std::size_t pixels() const;

 private:
  struct Entry {
    std::vector<Raster> rasters;
    /// The scales asked for, and when.
    std::vector<std::pair<double, long>> requests;
    /// Those being rasterised aside.
    std::vector<double> coming;
  };

  /// What `get` does for an entry: uses one of its bitmaps, or else makes one at `wanted` scale.
  struct Choice {
    /// An index in the entry's rasters, or their number.
    std::size_t found;
    double wanted;
    /// Whether what it uses is too coarse or too fine to stay.
    bool makingDo;
    /// Whether only a bitmap that fits will do, and else the scales between which one will.
    bool exact;
    double smallest;
    double largest;

    bool wouldDo(double rasterScale) const {
      return rasterScale >= smallest && rasterScale <= largest;
    }
  };

  /// Rasterises pictures and plates on a thread of its own, one after another.
  class Aside {
   public:
    struct Job {
      Image image;
      Rect bounds;
      double scale;
      /// Its pixels, if it is made ahead of being shown.
      std::size_t ahead = 0;
    };
    struct Done {
      Job job;
      Raster raster;
    };

    explicit Aside(Rasteriser& rasteriser);
    void add(Job job);
    std::vector<Done> takeDone();

   private:
    void work(const std::stop_token& stop);

    Rasteriser& rasteriser_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Job> jobs_;
    std::vector<Done> done_;
    /// Last, so that it stops before the rest goes.
    std::jthread thread_;
  };

  /// Forgets the requests of frames before the last.
  void prune(Entry& entry) const;
  /// What `get` does for the next request, with those before it pruned.
  Choice choose(const Entry& entry, double scale, bool upright) const;
  /// What `get` makes do with while a better bitmap is made aside, if anything.
  const Raster* standIn(const Image& image, const Entry& entry, double scale) const;
  /// Drops the bitmaps that have been unused longest of the entries `among` picks, until the rest
  /// of theirs take at most `budget` pixels.
  void dropOldest(std::size_t budget, const std::function<bool(const Entry&)>& among);
  void takeWhatWasDoneAside();
  /// Notes that a bitmap is shown, or goes, for what is made ahead.
  void shown(Raster& raster);
  void dropped(const Raster& raster);

  Rasteriser& rasteriser_;
  std::map<Image, Entry> entries_;
  long frame_ = 1;
  long madeDoIn_ = -1;
  /// The pixels of the bitmaps made or being made ahead, and not shown yet.
  std::size_t ahead_ = 0;
  /// The serial numbers of the bitmaps that linger in this frame.
  std::vector<std::uint64_t> lingering_;
  /// Those that draw a frame's new pictures beside the frame's own thread.
  Workers drawers_{std::max(1U, std::thread::hardware_concurrency()) - 1};
  std::unique_ptr<Aside> aside_;
};

}  // namespace pebblewick

// Sounds and the channels they play on. A channel's position and end come from the clock and the
// sound's length, not from the device, so the app runs the same without one.
#pragma once

#include "platform/sound/Mixer.h"

namespace pebblewick {

class Audio;
struct Playback;

/// One playing of a sound. Dropping the handle does not stop it.
class Channel {
 public:
  /// A handle to nothing, which can be stopped all the same.
  Channel() = default;

  bool playing() const;
  /// Within the present pass; after a stop, where it stopped.
  Duration position() const;
  /// No end notice follows.
  void stop();
  /// `action` runs when the sound ends by itself.
  void onEnd(const Owner& owner, Action action);

 private:
  friend class Audio;
  explicit Channel(std::shared_ptr<Playback> playback) : playback_(std::move(playback)) {}

  std::shared_ptr<Playback> playback_;
};

/// A cheap handle to a library sound, or to none.
class Sound {
 public:
  Sound() = default;
  Sound(Audio& audio, std::shared_ptr<const Recording> recording)
      : audio_(&audio), recording_(std::move(recording)) {}

  explicit operator bool() const { return recording_ != nullptr; }

  /// Plays to its end, even if whoever started it is gone by then.
  Channel play(double volume = 1) const;
  /// Repeats until it is stopped or `owner` is closed.
  Channel loop(const Owner& owner, double volume, Duration from = {}) const;

 private:
  Audio* audio_ = nullptr;
  std::shared_ptr<const Recording> recording_;
};

/// Keeps track of all that is playing.
class Audio {
 public:
  Audio(const Scheduler& scheduler, Mixer& mixer) : scheduler_(scheduler), mixer_(mixer) {}

  Channel start(const Mixer::Request& request, std::optional<Owner::Lease> lease);
  /// Once a frame: sends the end notices and stops the loops that have lost their owner.
  void update();
  bool silent() const { return playing_.empty(); }

 private:
  const Scheduler& scheduler_;
  Mixer& mixer_;
  std::vector<std::shared_ptr<Playback>> playing_;
  int lastChannel_ = 0;
};

}  // namespace pebblewick

// Plays sounds through SDL_mixer. Without a sound device it is silent.
//
// A sound is decoded the first time that it is played, on a thread of the mixer's own, and is heard
// as soon as that is done: the two long loops of a game take longer to decode than a frame lasts.
#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/sound/Mixer.h"

namespace pebblewick {

class SdlMixer : public Mixer {
 public:
  SdlMixer();
  ~SdlMixer() override;

  void start(int channel, const Request& request) override;
  void stop(int channel) override;

  /// Waits until every sound that has been started is decoded, and heard if it was not stopped.
  void settle();

 private:
  using Samples = std::vector<std::uint8_t>;
  struct Track;
  /// Started before its recording was decoded.
  struct Waiting {
    int channel;
    Request request;
  };

  /// Hands the decoded `samples` of `request` to a free track of SDL_mixer's.
  void play(int channel, const Request& request, std::shared_ptr<const Samples> samples);
  void decode(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::condition_variable settled_;
  /// One for each of SDL_mixer's channels; none without a device.
  std::vector<Track> tracks_;
  std::map<std::weak_ptr<const Recording>, std::shared_ptr<const Samples>, std::owner_less<>>
      decoded_;
  /// In the order in which they were started.
  std::deque<Waiting> waiting_;
  bool decoding_ = false;
  /// Last, so that it stops before the rest goes.
  std::jthread decoder_;
};

}  // namespace pebblewick

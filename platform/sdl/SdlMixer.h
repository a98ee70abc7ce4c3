// Plays sounds through SDL_mixer. Without a sound device it is silent.
//
// Sounds are decoded on a thread of their own, as soon as they are prepared. One that is started
// before it is decoded starts in the first frame after, where a loop picks up as if it had been
// playing all along.
#pragma once

#include <chrono>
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

  void prepare(const std::shared_ptr<const Recording>& recording) override;
  void start(int channel, const Request& request) override;
  void stop(int channel) override;
  void update() override;

 private:
  using Samples = std::vector<std::uint8_t>;
  struct Track;
  /// The samples of a recording, once the decoder has them.
  struct Decoded {
    std::weak_ptr<const Recording> recording;
    std::shared_ptr<Samples> samples;
  };
  struct Waiting {
    int channel;
    Request request;
    std::shared_ptr<Decoded> decoded;
    std::chrono::steady_clock::time_point since;
  };

  std::shared_ptr<Decoded> decodingOf(const std::shared_ptr<const Recording>& recording);
  /// Null until it is decoded.
  std::shared_ptr<Samples> samplesOf(const Decoded& decoded);
  /// Decodes it before the others that wait.
  void hurry(const std::shared_ptr<Decoded>& decoded);
  void play(int channel, const Request& request, std::shared_ptr<Samples> samples);
  void decode(const std::stop_token& stop);

  /// One for each of SDL_mixer's channels; none without a device.
  std::vector<Track> tracks_;
  std::map<std::weak_ptr<const Recording>, std::shared_ptr<Decoded>, std::owner_less<>> decoded_;
  std::vector<Waiting> waiting_;

  /// Guards what the decoder shares: the queue and every `Decoded`.
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::shared_ptr<Decoded>> queue_;
  std::jthread decoder_;
};

}  // namespace pebblewick

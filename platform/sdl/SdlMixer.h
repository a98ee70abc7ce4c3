// Plays sounds through SDL_mixer. Without a sound device it is silent.
#pragma once

#include <map>
#include <vector>

#include "platform/sound/Mixer.h"

namespace pebblewick {

class SdlMixer : public Mixer {
 public:
  SdlMixer();
  ~SdlMixer() override;

  void start(int channel, const Request& request) override;
  void stop(int channel) override;

 private:
  using Samples = std::vector<std::uint8_t>;
  struct Track;

  std::shared_ptr<Samples> samplesOf(const std::shared_ptr<const Recording>& recording);

  /// One for each of SDL_mixer's channels; none without a device.
  std::vector<Track> tracks_;
  std::map<std::weak_ptr<const Recording>, std::shared_ptr<Samples>, std::owner_less<>> decoded_;
};

}  // namespace pebblewick

// What the platform needs from a sound device. It is only told things, never asked.
#pragma once

#include <memory>

#include "platform/sound/Recording.h"

namespace pebblewick {

class Mixer {
 public:
  struct Request {
    std::shared_ptr<const Recording> recording;
    double volume = 1;
    Duration from{};
    /// Plays on from the beginning, without a gap, until it is stopped.
    bool looping = false;
  };

  virtual ~Mixer() = default;
  virtual void start(int channel, const Request& request) = 0;
  virtual void stop(int channel) = 0;
};

}  // namespace pebblewick

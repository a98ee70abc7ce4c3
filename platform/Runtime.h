// Everything an app runs on, joined: clock, stage, sound, assets and the devices behind them.
#pragma once

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/display/Rasteriser.h"
#include "platform/display/Stage.h"
#include "platform/library/Library.h"
#include "platform/sound/Sound.h"
#include "platform/store/Store.h"

namespace pebblewick {

/// What differs between the real app and a test.
struct Devices {
  Assets& assets;
  Rasteriser& rasteriser;
  Mixer& mixer;
  Store& store;
  Random& random;
  Log log;
};

class Runtime {
 public:
  explicit Runtime(Devices given) : devices(std::move(given)) {}

  const Devices devices;
  Scheduler scheduler;
  Stage stage{scheduler};
  Audio audio{scheduler, devices.mixer};

  /// The app has gone into the background, or come back.
  Signal<> deactivated;
  Signal<> activated;

  /// Sends the notice when the state changes.
  void setActive(bool active);

  /// Runs one frame at the scheduler's present time.
  void runFrame();

  /// Whether frames would change nothing until the next input.
  bool idle() const { return scheduler.load() == 0 && audio.silent() && retired_.empty(); }

  /// Destroys `object` at the end of the frame, when none of its code can still be running.
  void retire(std::shared_ptr<void> object) { retired_.push_back(std::move(object)); }

 private:
  bool active_ = true;
  std::vector<std::shared_ptr<void>> retired_;
};

}  // namespace pebblewick

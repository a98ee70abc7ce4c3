// The real mixer, on SDL's dummy sound device.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/sdl/SdlMixer.h"
#include "tests/support/TestApp.h"

namespace pebblewick {
namespace {

using namespace std::chrono_literals;

struct DummySoundDevice {
  DummySoundDevice() { SDL_setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

class Speakers : public testing::Test, DummySoundDevice {
 protected:
  static std::shared_ptr<const Recording> recording(const std::string& file) {
    return std::make_shared<const Recording>(dataFolder() / "assets" / file);
  }

  /// Updates the mixer once a frame until `playing` channels play, for at most a while.
  bool waitFor(int playing) {
    for (auto giveUp = std::chrono::steady_clock::now() + 10s;
         std::chrono::steady_clock::now() < giveUp; std::this_thread::sleep_for(10ms)) {
      speakers.update();
      if (Mix_Playing(-1) == playing) return true;
    }
    return false;
  }

  SdlMixer speakers;
};

TEST_F(Speakers, ASoundStartedBeforeItIsDecodedPlaysOnceItIs) {
  const auto song = recording("Shapes1/cAudio6.ogg");
  const auto bubbles = recording("Shapes1/cBubbles.ogg");
  const auto voice = recording("Shapes1/cAudio5.ogg");
  speakers.prepare(song);
  speakers.start(1, {song});
  speakers.start(2, {bubbles, 0.5, 0s, true});
  speakers.start(3, {voice});
  // One that stops before it is decoded never plays.
  speakers.stop(3);
  ASSERT_TRUE(waitFor(2));
  speakers.stop(1);
  speakers.stop(2);
  EXPECT_EQ(Mix_Playing(-1), 0);

  // Once decoded, at once.
  speakers.start(4, {voice});
  EXPECT_EQ(Mix_Playing(-1), 1);
}

}  // namespace
}  // namespace pebblewick

// The real mixer on SDL's dummy sound device, which plays in real time to nowhere.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include "platform/sdl/SdlMixer.h"
#include "tests/support/TestApp.h"

namespace pebblewick {
namespace {

struct DummySpeakers {
  DummySpeakers() { SDL_setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

class TheSoundDevice : public testing::Test, DummySpeakers {
 protected:
  SdlMixer mixer;
  /// Half a minute of music, which takes a while to decode.
  const std::shared_ptr<const Recording> music =
      std::make_shared<const Recording>(dataFolder() / "assets" / "Shapes1" / "cAudio6.ogg");
};

TEST_F(TheSoundDevice, PlaysASoundOnceItIsDecodedUnlessItWasStoppedMeanwhile) {
  mixer.start(1, {music, 1, {}, true});
  mixer.start(2, {music, 1, {}, true});
  mixer.stop(1);
  mixer.settle();
  EXPECT_EQ(Mix_Playing(-1), 1);

  // Decoded once, and then heard at once.
  mixer.start(3, {music});
  EXPECT_EQ(Mix_Playing(-1), 2);
  mixer.stop(2);
  mixer.stop(3);
  EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace
}  // namespace pebblewick

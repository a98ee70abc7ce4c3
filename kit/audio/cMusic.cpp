/*
 * Keeps the muted state in the clip's current frame alone, which both the tap handler and
 * playMusic read.
 */
#include "kit/audio/cMusic.h"

namespace pebblewick {
namespace {

constexpr int kOnFrame = 1;
constexpr int kMutedFrame = 2;
constexpr double kVolume = 0.1;

}  // namespace

cMusic::cMusic(Scene& scene, std::string_view song)
    : Clip(scene, "cMusic"), music(scene.sound(song)), soundChannel(music.loop(scene, kVolume)) {
  stop();
  onTap(scene, [this] {
    gotoAndStop(muted() ? kOnFrame : kMutedFrame);
    // The frame has just changed, so muted() gives the new state: a tap on frame 1 stops the song.
    muted() ? stopMusic() : playMusic();
  });
}

void cMusic::playMusic() {
  if (muted() || soundChannel.playing()) return;
  soundChannel = music.loop(scene(), kVolume, soundChannel.position());
}

bool cMusic::muted() const { return currentFrame() == kMutedFrame; }

}  // namespace pebblewick

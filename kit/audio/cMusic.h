// The music toggle: loops the library's song quietly from the moment it is made. A tap mutes the
// song, and the next lets it go on from where it was.
#pragma once

#include "platform/display/Clip.h"
#include "shell/Game.h"

namespace pebblewick {

class cMusic : public Clip, public Audible {
 public:
  explicit cMusic(Scene& scene, std::string_view song = "cSong");

  /// Resumes the song, unless the child has muted it.
  void playMusic() override;
  void stopMusic() override { soundChannel.stop(); }

 private:
  bool muted() const;

  Sound music;
  Channel soundChannel;
};

}  // namespace pebblewick

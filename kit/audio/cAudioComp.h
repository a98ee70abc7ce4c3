// The instruction audio button: the speaker that says what to do, and says it again when tapped.
#pragma once

#include "platform/display/Clip.h"
#include "shell/Game.h"

namespace pebblewick {

class cAudioComp : public Clip, public Audible {
 public:
  /// Each form is made from the symbol of its name.
  enum class Form {
    /// Shown at 0.75.
    cAudioComp,
    cAudioSeq,
    cAudio,
    /// Lights up while it speaks, where the others do under the pointer.
    cAudioBtn,
  };

  /// A sound that repeats under the whole game.
  struct Loop {
    Sound sound;
    double volume = 1;
    Channel channel = {};
  };

  cAudioComp(Scene& scene, Form form);

  /// The instruction, and a voice that follows it at once, such as the number that is asked for.
  Sound music;
  Sound nextAudio;
  Loop bgMusic;
  Loop backMusic;
  /// Whether `stopMusic` also cuts the last jingle short, as it does the voice.
  bool jinglesOnVoiceChannel = false;

  /// Speaks from the start, and takes no taps until the last voice has ended by itself. Does
  /// nothing without `music`, off the stage or in the background.
  void playMusic() override;
  /// Cuts the voice off, and the jingle or the clapping that sounds in its place; the button then
  /// takes no taps until the next `playMusic` has ended.
  void stopMusic() override;
  /// Lets the button take taps again after its voice was cut off.
  void allowTaps() { takesTaps = true; }

  void playRight() { playWRMusic(right); }
  void playWrong() { playWRMusic(wrong); }

  /// Each starts its loop unless it is sounding already.
  void playBgMusic() override { start(bgMusic); }
  void playBackMusic() override { start(backMusic); }
  void stopBgMusic() override;
  /// Stops the voice and the loops, and forgets them, so that the host cannot start them again.
  void fallSilent();
  /// Plays `clapping` in place of the voice and both loops.
  void playClapMusic(const Sound& clapping);

  /// Stands `gap` to the right of `text`, level with its middle. Both have the same parent.
  void placeBeside(const Node& text, double gap = 10);

 private:
  void speak(const Sound& voice, Action next);
  void playWRMusic(const Sound& jingle);
  void start(Loop& loop);

  bool litWhileSpeaking;
  bool takesTaps = true;
  Sound right;
  Sound wrong;
  Channel soundChannel;
  /// What sounds in the voice's place: a jingle, or the clapping. It never takes over the voice's
  /// own channel, so that stopping stops both, and a voice never sounds twice.
  Channel inVoicePlace;
  /// Holds the wait for the end of the present voice.
  Owner speech;
};

}  // namespace pebblewick

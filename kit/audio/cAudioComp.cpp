/*
 * Speaks an instruction as a chain: playMusic cuts off what sounds, closes the button to taps, and
 * lets speak play music and then nextAudio, each step started by the end of the one before.
 * Jingles and clapping use a second channel, and the two loops have channels of their own.
 */
#include "kit/audio/cAudioComp.h"

namespace pebblewick {
namespace {

constexpr int kPlainFrame = 1;
constexpr int kLitFrame = 2;

const char* symbolOf(cAudioComp::Form form) {
  // Indexed by the value of Form, so the order must match the enumerators.
  constexpr std::array kSymbols = {"cAudioComp", "cAudioSeq", "cAudio", "cAudioBtn"};
  return kSymbols.at(static_cast<std::size_t>(form));
}

}  // namespace

cAudioComp::cAudioComp(Scene& scene, Form form)
    : Clip(scene, symbolOf(form)),
      litWhileSpeaking(form == Form::cAudioBtn),
      right(scene.sound("cRightMusic")),
      wrong(scene.sound("cWrongMusic")),
      speech(scene.child()) {
  name = "audioBtn";
  stop();
  if (form == Form::cAudioComp) setScale(0.75);
  onTap(scene, [this] {
    if (takesTaps) playMusic();
  });
  // The form that lights while speaking gets no pointer handlers, since they would change its
  // frame in mid-speech.
  if (litWhileSpeaking) return;
  on(Pointer::Over, scene, [this] { gotoAndStop(kLitFrame); });
  on(Pointer::Out, scene, [this] { gotoAndStop(kPlainFrame); });
}

void cAudioComp::playMusic() {
  if (!music || !onStage() || scene().scheduler().inBackground()) return;
  stopMusic();
  gotoAndStop(litWhileSpeaking ? kLitFrame : kPlainFrame);
  takesTaps = false;
  speak(music, [this] {
    // With no nextAudio, speak runs the inner action at once, and the button opens as soon as
    // music ends.
    speak(nextAudio, [this] {
      takesTaps = true;
      if (litWhileSpeaking) gotoAndStop(kPlainFrame);
    });
  });
}

void cAudioComp::speak(const Sound& voice, Action next) {
  if (!voice) return next();
  // Drops the wait for the earlier voice, so that its continuation cannot run on top of this one.
  speech.clear();
  soundChannel = voice.play();
  soundChannel.onEnd(speech, std::move(next));
}

void cAudioComp::stopMusic() {
  soundChannel.stop();
  inVoicePlace.stop();
}

void cAudioComp::playWRMusic(const Sound& jingle) {
  gotoAndStop(kPlainFrame);
  const Channel channel = jingle.play();
  // Without the flag the channel is not kept, and stopMusic lets the jingle ring out.
  if (jinglesOnVoiceChannel) inVoicePlace = channel;
}

void cAudioComp::start(Loop& loop) {
  if (!loop.channel.playing()) loop.channel = loop.sound.loop(scene(), loop.volume);
}

void cAudioComp::stopBgMusic() {
  bgMusic.channel.stop();
  backMusic.channel.stop();
}

void cAudioComp::fallSilent() {
  stopMusic();
  stopBgMusic();
  // nextAudio stays set but cannot sound, because playMusic returns first when music is empty.
  music = bgMusic.sound = backMusic.sound = {};
}

void cAudioComp::playClapMusic(const Sound& clapping) {
  stopMusic();
  stopBgMusic();
  inVoicePlace = clapping.play();
}

void cAudioComp::placeBeside(const Node& text, double gap) {
  const Rect box = text.bounds();
  moveTo({box.right() + gap + width() / 2, box.centre().y});
}

}  // namespace pebblewick

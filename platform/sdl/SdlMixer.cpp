#include "platform/sdl/SdlMixer.h"

#include <SDL_mixer.h>

#include "platform/sdl/Handle.h"

namespace pebblewick {
namespace {

// The format in which all our sounds are recorded: 16-bit mono.
constexpr int kSampleRate = 32000;
constexpr int kBytesPerSample = 2;
constexpr int kBufferSamples = 1024;
constexpr int kTracks = 16;
/// Leaves room for an instruction, a word of praise and a jingle to sound at once without clipping.
constexpr double kFullVolume = 0.75 * MIX_MAX_VOLUME;

void ignoreComplaint(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

/// Where there is no sound card, the ALSA library would say so in eight lines on standard error.
void hushAlsa() {
  static void* const alsa = SDL_LoadObject("libasound.so.2");
  if (void* setHandler = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr) {
    reinterpret_cast<int (*)(decltype(&ignoreComplaint))>(setHandler)(ignoreComplaint);
  }
}

}  // namespace

struct SdlMixer::Track {
  int channel = 0;
  /// `chunk` only points at these, so they go after it.
  std::shared_ptr<Samples> samples;
  Handle<Mix_Chunk> chunk{nullptr, Mix_FreeChunk};
};

SdlMixer::SdlMixer() {
  hushAlsa();
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) != 0) return;
  tracks_.resize(Mix_AllocateChannels(kTracks));
}

SdlMixer::~SdlMixer() {
  if (!tracks_.empty()) {
    tracks_.clear();
    Mix_CloseAudio();
  }
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixer::start(int channel, const Request& request) {
  if (tracks_.empty()) return;
  std::shared_ptr<Samples> samples = samplesOf(request.recording);
  const int free = Mix_GroupAvailable(-1);
  if (samples->empty() || free < 0) return;

  // A loop that starts in the middle is the same loop turned round.
  if (request.from > 0s) {
    const std::size_t skipped = request.from * kSampleRate / 1s * kBytesPerSample % samples->size();
    samples = std::make_shared<Samples>(*samples);
    std::rotate(samples->begin(), samples->begin() + static_cast<std::ptrdiff_t>(skipped),
                samples->end());
  }

  Track& track = tracks_[free];
  track.chunk.reset(Mix_QuickLoad_RAW(samples->data(), static_cast<Uint32>(samples->size())));
  track.samples = samples;
  track.channel = channel;
  Mix_Volume(free, static_cast<int>(std::lround(request.volume * kFullVolume)));
  Mix_PlayChannel(free, track.chunk.get(), request.looping ? -1 : 0);
}

void SdlMixer::stop(int channel) {
  for (Track& track : tracks_) {
    if (track.channel != channel) continue;
    track.chunk.reset();  // which halts it
    track.samples.reset();
  }
}

std::shared_ptr<SdlMixer::Samples> SdlMixer::samplesOf(
    const std::shared_ptr<const Recording>& recording) {
  std::erase_if(decoded_, [](const auto& item) { return item.first.expired(); });
  std::shared_ptr<Samples>& samples = decoded_[recording];
  if (!samples) {
    samples = std::make_shared<Samples>();
    const Handle<Mix_Chunk> chunk(Mix_LoadWAV(recording->file().c_str()), Mix_FreeChunk);
    if (chunk) samples->assign(chunk->abuf, chunk->abuf + chunk->alen);
  }
  return samples;
}

}  // namespace pebblewick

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
  std::shared_ptr<const Samples> samples;
  Handle<Mix_Chunk> chunk{nullptr, Mix_FreeChunk};
};

SdlMixer::SdlMixer() {
  hushAlsa();
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) != 0) return;
  tracks_.resize(Mix_AllocateChannels(kTracks));
  decoder_ = std::jthread([this](const std::stop_token& stop) { decode(stop); });
}

SdlMixer::~SdlMixer() {
  if (decoder_.joinable()) {
    decoder_.request_stop();
    decoder_.join();
  }
  if (!tracks_.empty()) {
    tracks_.clear();
    Mix_CloseAudio();
  }
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixer::start(int channel, const Request& request) {
  if (tracks_.empty()) return;
  const std::scoped_lock lock(mutex_);
  std::erase_if(decoded_, [](const auto& item) { return item.first.expired(); });
  if (const auto found = decoded_.find(request.recording); found != decoded_.end()) {
    play(channel, request, found->second);
  } else {
    waiting_.push_back({channel, request});
    wake_.notify_one();
  }
}

void SdlMixer::stop(int channel) {
  const std::scoped_lock lock(mutex_);
  std::erase_if(waiting_, [&](const Waiting& each) { return each.channel == channel; });
  for (Track& track : tracks_) {
    if (track.channel != channel) continue;
    track.chunk.reset();  // which halts it
    track.samples.reset();
  }
  settled_.notify_all();
}

void SdlMixer::settle() {
  std::unique_lock lock(mutex_);
  settled_.wait(lock, [this] { return waiting_.empty() && !decoding_; });
}

void SdlMixer::play(int channel, const Request& request, std::shared_ptr<const Samples> samples) {
  const int free = Mix_GroupAvailable(-1);
  if (samples->empty() || free < 0) return;

  // A loop that starts in the middle is the same loop turned round.
  if (request.from > 0s) {
    const std::size_t skipped = request.from * kSampleRate / 1s * kBytesPerSample % samples->size();
    auto turned = std::make_shared<Samples>(*samples);
    std::rotate(turned->begin(), turned->begin() + static_cast<std::ptrdiff_t>(skipped),
                turned->end());
    samples = std::move(turned);
  }

  Track& track = tracks_[free];
  // SDL_mixer only reads the samples.
  track.chunk.reset(
      Mix_QuickLoad_RAW(const_cast<Uint8*>(samples->data()), static_cast<Uint32>(samples->size())));
  track.samples = std::move(samples);
  track.channel = channel;
  Mix_Volume(free, static_cast<int>(std::lround(request.volume * kFullVolume)));
  Mix_PlayChannel(free, track.chunk.get(), request.looping ? -1 : 0);
}

void SdlMixer::decode(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (wake_.wait(lock, stop, [this] { return !waiting_.empty(); })) {
    const std::shared_ptr<const Recording> recording = waiting_.front().request.recording;
    decoding_ = true;
    lock.unlock();
    auto samples = std::make_shared<Samples>();
    const Handle<Mix_Chunk> chunk(Mix_LoadWAV(recording->file().c_str()), Mix_FreeChunk);
    if (chunk) samples->assign(chunk->abuf, chunk->abuf + chunk->alen);
    lock.lock();
    decoding_ = false;
    decoded_[recording] = samples;
    // Those stopped meanwhile are no longer waiting.
    for (auto each = waiting_.begin(); each != waiting_.end();) {
      if (each->request.recording != recording) {
        ++each;
        continue;
      }
      play(each->channel, each->request, samples);
      each = waiting_.erase(each);
    }
    settled_.notify_all();
  }
}

}  // namespace pebblewick

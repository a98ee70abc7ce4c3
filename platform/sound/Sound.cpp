/*
 * Tracks what is playing by the scheduler's clock and tells the mixer only when to start and stop.
 * `Sound` hands its requests to `Audio::start`, which makes a `Playback` shared between the list
 * in `Audio` and the returned `Channel`, so a handle still answers after the list has let go. End
 * notices and the stopping of abandoned loops depend on regular calls to `update`.
 */
#include "platform/sound/Sound.h"

namespace pebblewick {

struct Playback {
  const Scheduler& scheduler;
  Mixer& mixer;
  int channel;
  Duration length;
  /// When the sound's beginning was, or would have been, played.
  Duration origin;
  /// Held by loops only.
  std::optional<Owner::Lease> lease;
  std::optional<Duration> stoppedAt = {};
  Signal<> ended = {};

  Duration position() const {
    const Duration played = scheduler.now() - origin;
    // Five seconds after its origin, a loop of two seconds is at one second, while a sound played
    // once rests at two.
    return stoppedAt.value_or(lease ? played % length : std::min(played, length));
  }

  void stop() {
    // A second stop must not move the recorded position or reach the mixer again.
    if (stoppedAt) return;
    stoppedAt = position();
    mixer.stop(channel);
  }
};

bool Channel::playing() const { return playback_ && !playback_->stoppedAt; }

Duration Channel::position() const { return playback_ ? playback_->position() : Duration{}; }

void Channel::stop() {
  if (playback_) playback_->stop();
}

void Channel::onEnd(const Owner& owner, Action action) {
  if (playback_) playback_->ended.connect(owner, std::move(action));
}

Channel Sound::play(double volume) const {
  return *this ? audio_->start({recording_, volume}, std::nullopt) : Channel();
}

Channel Sound::loop(const Owner& owner, double volume, Duration from) const {
  return *this ? audio_->start({recording_, volume, from, true}, owner.lease()) : Channel();
}

Channel Audio::start(const Mixer::Request& request, std::optional<Owner::Lease> lease) {
  // `length` may throw, and does so before anything is listed or the mixer is told. Starting from
  // 3 s puts the origin 3 s in the past.
  playing_.push_back(std::make_shared<Playback>(
      Playback{scheduler_, mixer_, ++lastChannel_, request.recording->length(),
               scheduler_.now() - request.from, std::move(lease)}));
  mixer_.start(lastChannel_, request);
  return Channel(playing_.back());
}

void Audio::update() {
  // A copy, because an end notice may start the next sound.
  for (const auto& playback : std::vector(playing_)) {
    if (playback->lease) {
      if (!playback->lease->valid()) playback->stop();
    } else if (!playback->stoppedAt && playback->position() == playback->length) {
      // Set before the notice goes out, so that listeners already find the channel not playing.
      playback->stoppedAt = playback->length;
      playback->ended.emit();
    }
  }
  std::erase_if(playing_, [](const auto& playback) { return playback->stoppedAt.has_value(); });
}

}  // namespace pebblewick

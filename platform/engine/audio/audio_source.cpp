/*
 * Simulates playback by counting seconds. Play, Stop, Pause, UnPause and PlayOneShot journal the
 * order before they change any state, so an order that has no effect is recorded too. Advance,
 * which AdvanceAll calls for each source it finds, moves that state on, and isPlaying only reads
 * it.
 */
#include "platform/engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/audio/audio_journal.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/scene_manager.h"

namespace bc::engine {

void AudioSource::Record(const char* operation, const AudioClip* played, float played_volume) const {
  AudioJournal::Record(gameObject().name(), operation, played != nullptr ? played->Name() : std::string(),
                       played_volume);
}

void AudioSource::Play() {
  Record("Play", clip.get(), volume);
  paused_ = false;
  elapsed_ = 0;
  playing_ = clip != nullptr;
}

void AudioSource::Stop() {
  Record("Stop", clip.get(), volume);
  playing_ = false;
  paused_ = false;
  elapsed_ = 0;
  one_shots_left_.clear();
}

void AudioSource::Pause() {
  Record("Pause", clip.get(), volume);
  paused_ = true;
}

void AudioSource::UnPause() {
  Record("UnPause", clip.get(), volume);
  paused_ = false;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale) {
  Record("PlayOneShot", shot.get(), volume * volumeScale);
  // Only the remaining seconds are kept, so the countdown no longer needs the clip object.
  if (shot != nullptr) one_shots_left_.push_back(shot->length);
}

bool AudioSource::isPlaying() const { return !paused_ && (playing_ || !one_shots_left_.empty()); }

void AudioSource::Awake() {
  if (playOnAwake && clip != nullptr) Play();
}

void AudioSource::Advance(double delta_time) {
  if (paused_) return;
  if (playing_) {
    elapsed_ += delta_time;
    // A clip cleared during playback counts as length 0, which ends it at the next advance even
    // when looping.
    const double length = clip != nullptr ? clip->length : 0;
    if (loop && length > 0) {
      // Keeps the overshoot so that loops do not drift: with a length of 2, 1.9 + 0.3 = 2.2 wraps
      // to 0.2.
      elapsed_ = std::fmod(elapsed_, length);
    } else if (elapsed_ >= length) {
      playing_ = false;
    }
  }
  for (double& left : one_shots_left_) left -= delta_time;
  std::erase_if(one_shots_left_, [](double left) { return left <= 0; });
}

void AudioSource::AdvanceAll(double delta_time) {
  for (AudioSource* source : FindObjectsOfType<AudioSource>()) source->Advance(delta_time);
}

}  // namespace bc::engine

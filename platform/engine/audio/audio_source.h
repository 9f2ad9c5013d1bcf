#pragma once

#include <memory>
#include <vector>

#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/audio/audio_mixer.h"
#include "platform/engine/scene/component.h"

namespace bc::engine {

// Plays clips. Headless nothing is heard: a source keeps how far its clip
// has run in frame time, so it stops playing once the clip's length has
// passed (a looping one goes on), and every order goes to the AudioJournal.
class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  bool mute = false;
  float volume = 1;
  bool playOnAwake = true;
  std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;

  // Starts `clip` from its beginning; without a clip nothing plays.
  void Play();
  // Ends the clip and every one-shot.
  void Stop();
  void Pause();
  void UnPause();
  // Plays `shot` once over whatever the source plays, leaving `clip` alone.
  void PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale = 1);

  // False while paused, and once the clip and every one-shot have ended.
  bool isPlaying() const;

  void Awake() override;

  // Runs the clip and the one-shots on by `delta_time` seconds of game time.
  void Advance(double delta_time);
  // Advances every source of an object active in the loaded scenes.
  static void AdvanceAll(double delta_time);

 private:
  void Record(const char* operation, const AudioClip* played, float played_volume) const;

  bool playing_ = false;
  bool paused_ = false;
  double elapsed_ = 0;
  std::vector<double> one_shots_left_;
};

}  // namespace bc::engine

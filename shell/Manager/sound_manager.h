#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/async/cancellation_token_source.h"
#include "platform/async/task.h"
#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/audio/audio_mixer.h"
#include "platform/engine/audio/audio_source.h"
#include "shell/Manager/manager_ports.h"

namespace bc::engine {
class GameObject;
}

namespace bc::shell {

// How an effect may be played; callers mostly pass none.
struct SoundConfig {
  // With every source of the effect's group busy, play it anyway as an
  // overlapping one-shot on the group's first source.
  bool force = false;

  bool operator==(const SoundConfig&) const = default;
};

// Plays every sound of the client, named by clip name: music on two
// alternating sources with cross-fade, one-shot effects on fixed pools of
// sources chosen by the sound table's mixer group, up to four looping
// effects, and the two settings that mute music and effects. A short window
// per clip keeps one effect from being restarted every frame. The sources
// are made once, as children of the manager's object, in OnInitialize; no
// operation is valid before it has completed.
class SoundManager : public ISoundManager {
 public:
  // Clip names are looked up as views, without making a string per request.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const noexcept { return std::hash<std::string_view>{}(name); }
  };
  template <typename Value>
  using ByName = std::unordered_map<std::string, Value, NameHash, std::equal_to<>>;

  enum class MixerGroup : std::int32_t { Default = 0, UI = 1 };

  // An open delay window: `clipName` does not play again until `timer`
  // seconds have passed.
  struct DelayCheckInfo {
    std::string clipName;
    float timer = 0;
  };

  struct Key {
    static constexpr std::string_view BackGroundMusicVolume = "BackGroundMusicVolume";
    static constexpr std::string_view SoundEffectVolume = "SoundEffectVolume";
  };

  static constexpr std::string_view MuteBgmKey = "user:mutebgm";
  static constexpr std::string_view MuteSfxKey = "user:mutesfx";
  static constexpr std::string_view LogTag = "[<color=blue>SoundManager</color>]";
  // A muted mixer volume, in decibels.
  static constexpr float kMutedVolume = -80;

  engine::AudioSource* _currentBgmSource = nullptr;
  ByName<std::shared_ptr<engine::AudioClip>> _dictAudioClip;
  bool _isMuteBgm = false;
  bool _isMuteSfx = false;
  std::vector<engine::AudioSource*> _listBgmSource;
  std::vector<engine::AudioSource*> _listSfxLoopSource;
  std::vector<engine::AudioSource*> _listSfxSource;
  std::vector<engine::AudioSource*> _listUISfxSource;
  float DefaultAudioDelay = 0.06f;
  std::map<MixerGroup, std::vector<engine::AudioSource*>*> dictListSfxSource;
  std::optional<async::CancellationTokenSource> fadeRoutineCurr;
  std::optional<async::CancellationTokenSource> fadeRoutineNext;
  std::shared_ptr<engine::AudioMixer> mixer;
  std::shared_ptr<engine::AudioMixerGroup> mixerBgmGroup;
  std::shared_ptr<engine::AudioMixerGroup> mixerSfxGroup;
  std::shared_ptr<engine::AudioMixerGroup> mixerSkillGroup;
  std::shared_ptr<engine::AudioMixerGroup> mixerUiGroup;
  std::int32_t sfxSourceCount = 10;
  std::vector<DelayCheckInfo> _listDelayCheckInfo;

  async::Task<void> OnInitialize() override;
  void OnDestroy() override;

  bool MuteBgm() const { return _isMuteBgm; }
  void MuteBgm(bool value);
  bool MuteSfx() const { return _isMuteSfx; }
  void MuteSfx(bool value);

  void PlayEffect(std::string_view clipName, std::optional<SoundConfig> config = std::nullopt);
  // `clipNames` is a comma-separated list; one of them plays.
  void PlayRandomEffect(std::string_view clipNames);
  void StopEffect(std::string_view clipName);
  // The looping source that plays it, or none (unknown clip, all four busy).
  engine::AudioSource* PlayEffectLoop(std::string_view clipName);
  void StopEffectLoop(std::string_view clipName);
  void StopAllLoopEffect();

  void PlayBGM(std::string_view clipName, std::optional<SoundConfig> config = std::nullopt);
  void CrossFadeBgm(std::string_view clipName, float fadeDuration, std::optional<SoundConfig> config = std::nullopt);
  void StopBgm();
  void PauseBgm();
  void ResumeBgm();
  bool IsPlayingBgm(std::string_view clipName) const;

  // Registers by name; a missing clip is skipped and the first of a name stays.
  void AddAudioClip(const std::shared_ptr<engine::AudioClip>& clip);
  void AddAudioClip(const std::vector<std::shared_ptr<engine::AudioClip>>& clips);

 private:
  void InitializeAudioSource();
  void FindMixerGroup();
  static engine::AudioSource* CreateAudioSource(const std::string& name, engine::GameObject& parent, bool loop);
  async::Task<void> SelfUpdate(async::CancellationToken token);
  void UpdateDelayInfoCheck();
  bool IsExistDelayInfo(std::string_view clipName) const;
  void AddDelayInfo(std::string_view clipName, float time);
  static async::Task<void> Fade(engine::AudioSource* audioSource, float startVolume, float endVolume, float duration,
                                async::CancellationToken token);

  // The registered clip, or an empty pointer.
  const std::shared_ptr<engine::AudioClip>& FindClip(std::string_view clipName) const;
  std::vector<engine::AudioSource*>& SourcesOf(MixerGroup group);
  void StopFades();

  // How many windows of each name _listDelayCheckInfo holds, so a request
  // does not scan the list.
  ByName<std::int32_t> open_windows_;
  async::CancellationTokenSource destroyed_;
};

}  // namespace bc::shell

/*
 * Plays effects, looping effects and music on fixed pools of audio sources made once at start-up.
 * A play request looks its clip up by name, then takes a source from the matching pool; a started
 * effect also opens a delay window that blocks the same clip until SelfUpdate has counted it down.
 * Music uses two sources, with _currentBgmSource naming the active one, and CrossFadeBgm swaps
 * them while Fade tasks move the volumes. OnInitialize must have finished before sounds can play,
 * because it creates the sources and registers the clips.
 */
#include "shell/Manager/sound_manager.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "data/tables/rows/misc_rows.h"
#include "data/tables/table_loader.h"
#include "platform/async/forget.h"
#include "platform/async/frame_waits.h"
#include "platform/engine/engine.h"
#include "platform/engine/log_console.h"
#include "platform/engine/preferences.h"
#include "platform/engine/random.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/object.h"
#include "shell/System/asset_system.h"

namespace bc::shell {
namespace {

using engine::AudioSource;

// Without a running engine the step is 0, so delay windows and fades stand still.
float FrameDelta() {
  const engine::Engine* engine = engine::Engine::Current();
  return engine != nullptr ? static_cast<float>(engine->Time().DeltaTime()) : 0.0f;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlank = " \t\r\n\f\v";
  const auto first = text.find_first_not_of(kBlank);
  // A blank text has to leave here, since substr throws when its start is npos.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

// The clip is tested for null before its name is read, as a source that has not played yet may
// have none.
bool PlaysClip(const AudioSource& source, std::string_view clipName) {
  return source.isPlaying() && source.clip != nullptr && source.clip->Name() == clipName;
}

void SetMuted(const std::vector<AudioSource*>& sources, bool muted) {
  for (AudioSource* source : sources) source->mute = muted;
}

}  // namespace

async::Task<void> SoundManager::OnInitialize() {
  const engine::ObjectRef<SoundManager> self(this);
  co_await async::Delay(std::chrono::seconds(1), async::DelayType::DeltaTime);
  if (!self) co_return;  // destroyed while waiting

  _dictAudioClip.clear();
  _listDelayCheckInfo.clear();
  open_windows_.clear();
  _listSfxSource.clear();
  _listSfxLoopSource.clear();
  _listUISfxSource.clear();
  _listBgmSource.clear();
  // The table points at the member lists themselves, so sources added to them afterwards are found
  // through it.
  dictListSfxSource.try_emplace(MixerGroup::Default, &_listSfxSource);
  dictListSfxSource.try_emplace(MixerGroup::UI, &_listUISfxSource);

  InitializeAudioSource();
  FindMixerGroup();
  // Restores the saved choice, with a missing entry counting as not muted. It has to follow the
  // two calls above: muting walks the source lists and sets the mixer volume only if a mixer was
  // found.
  MuteSfx(engine::Preferences::GetInt(MuteSfxKey, 0) == 1);
  MuteBgm(engine::Preferences::GetInt(MuteBgmKey, 0) == 1);
  async::Forget(SelfUpdate(destroyed_.Token()));
  // Clips come after the sources because the play methods return early for an unknown clip, which
  // keeps them off pools that are still empty. Effects are added before music, so an effect wins
  // when both share a name.
  AddAudioClip(AssetSystem::LoadAllAssets<engine::AudioClip>("Sound/SFX"));
  AddAudioClip(AssetSystem::LoadAllAssets<engine::AudioClip>("Sound/BGM"));
}

// Ends the SelfUpdate loop, which holds this token.
void SoundManager::OnDestroy() { destroyed_.Cancel(); }

void SoundManager::InitializeAudioSource() {
  engine::GameObject& parent = gameObject();
  const auto make = [&parent](std::vector<AudioSource*>& list, std::int32_t count, const char* kind, bool loop,
                              const std::shared_ptr<engine::AudioMixerGroup>& output) {
    for (std::int32_t i = 0; i < count; ++i) {
      AudioSource* source = CreateAudioSource(fmt::format("[{}] {}", i, kind), parent, loop);
      source->outputAudioMixerGroup = output;
      list.push_back(source);
    }
  };
  make(_listSfxSource, sfxSourceCount, "EffectSource", false, mixerSkillGroup);
  // This list is not entered in dictListSfxSource, so PlayEffect cannot pick a looping source.
  make(_listSfxLoopSource, 4, "EffectLoopSource", true, mixerSkillGroup);
  make(_listUISfxSource, 10, "UISource", false, mixerUiGroup);
  make(_listBgmSource, 2, "BackGroundMusicSource", true, mixerBgmGroup);
  _currentBgmSource = _listBgmSource.front();
}

void SoundManager::FindMixerGroup() {
  auto found = AssetSystem::LoadAsset<engine::AudioMixer>("");
  // The mixer is optional: the mute methods test for it and still mute the sources directly.
  if (found == nullptr) return;
  mixer = std::move(found);
  for (const auto& group : mixer->FindMatchingGroups("Master")) {
    if (group->name == "SoundEffect") mixerSfxGroup = group;
    if (group->name == "BackGroundMusic") mixerBgmGroup = group;
  }
}

AudioSource* SoundManager::CreateAudioSource(const std::string& name, engine::GameObject& parent, bool loop) {
  auto& source = parent.AddChild(name).AddComponent<AudioSource>();
  source.playOnAwake = false;
  source.loop = loop;
  return &source;
}

void SoundManager::MuteBgm(bool value) {
  _isMuteBgm = value;
  SetMuted(_listBgmSource, value);
  if (mixer) mixer->SetFloat(Key::BackGroundMusicVolume, value ? kMutedVolume : 0);
  engine::Preferences::SetInt(MuteBgmKey, value ? 1 : 0);
}

void SoundManager::MuteSfx(bool value) {
  _isMuteSfx = value;
  // The interface sources stay as they are: the mixer's effect volume is what silences effects.
  SetMuted(_listSfxSource, value);
  SetMuted(_listSfxLoopSource, value);
  if (mixer) mixer->SetFloat(Key::SoundEffectVolume, value ? kMutedVolume : 0);
  engine::Preferences::SetInt(MuteSfxKey, value ? 1 : 0);
}

// Returns a reference, so a miss needs an object that outlives the call; the static empty pointer
// is that object.
const std::shared_ptr<engine::AudioClip>& SoundManager::FindClip(std::string_view clipName) const {
  static const std::shared_ptr<engine::AudioClip> kNone;
  const auto it = _dictAudioClip.find(clipName);
  return it != _dictAudioClip.end() ? it->second : kNone;
}

std::vector<AudioSource*>& SoundManager::SourcesOf(MixerGroup group) {
  const auto it = dictListSfxSource.find(group);
  // A group without a list of its own falls back to the ordinary effect sources.
  return it != dictListSfxSource.end() ? *it->second : _listSfxSource;
}

// Starts the clip on the first idle source of its group. With every source busy the effect is
// dropped, unless config asks for force, in which case it is layered over the first source.
void SoundManager::PlayEffect(std::string_view clipName, std::optional<SoundConfig> config) {
  const auto& clip = FindClip(clipName);
  if (clip == nullptr) return;
  // The window is checked before the row is read: a repeated effect, the common case, costs no table lookup.
  if (IsExistDelayInfo(clipName)) return;
  const auto row = data::TableLoader::GetTable<data::SoundTable>(clipName);
  const auto group = row != nullptr ? static_cast<MixerGroup>(row->MixerGroup) : MixerGroup::Default;

  auto& candidates = SourcesOf(group);
  const auto idle = std::find_if(candidates.begin(), candidates.end(), [](AudioSource* s) { return !s->isPlaying(); });
  if (idle != candidates.end()) {
    (*idle)->clip = clip;
    (*idle)->Play();
    // The window opens only once a source has started, so a dropped effect can be tried again at
    // once. The forced path below opens none either.
    AddDelayInfo(clipName, row != nullptr && row->IsSoundDelay ? row->DelayTime : DefaultAudioDelay);
    return;
  }
  if (config && config->force && !candidates.empty()) candidates.front()->PlayOneShot(clip);
}

// Picks one name from a comma-separated list. "a, b" splits into "a" and " b", and the blank is
// trimmed only from the name that was drawn. A name listed twice is two entries in the draw.
void SoundManager::PlayRandomEffect(std::string_view clipNames) {
  if (clipNames.empty()) return;
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const auto comma = clipNames.find(',', start);
    parts.push_back(clipNames.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  const auto picked = parts[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(parts.size())))];
  PlayEffect(Trim(picked));
}

void SoundManager::StopEffect(std::string_view clipName) {
  if (FindClip(clipName) == nullptr) return;
  const auto row = data::TableLoader::GetTable<data::SoundTable>(clipName);
  // Reads the same row as PlayEffect, so the search covers the pool the clip was started from.
  // Only the first source playing it is stopped.
  auto& candidates = SourcesOf(row != nullptr ? static_cast<MixerGroup>(row->MixerGroup) : MixerGroup::Default);
  for (AudioSource* source : candidates) {
    if (PlaysClip(*source, clipName)) {
      source->Stop();
      return;
    }
  }
}

// Returns the source now looping the clip, or null when the clip is unknown or all the loop
// sources are busy.
AudioSource* SoundManager::PlayEffectLoop(std::string_view clipName) {
  const auto clip = FindClip(clipName);
  if (clip == nullptr) return nullptr;
  for (AudioSource* source : _listSfxLoopSource) {
    if (source->isPlaying()) continue;
    source->clip = clip;
    source->Play();
    return source;
  }
  return nullptr;
}

void SoundManager::StopEffectLoop(std::string_view clipName) {
  if (FindClip(clipName) == nullptr) return;
  for (AudioSource* source : _listSfxLoopSource) {
    if (PlaysClip(*source, clipName)) {
      source->Stop();
      return;
    }
  }
}

void SoundManager::StopAllLoopEffect() {
  for (AudioSource* source : _listSfxLoopSource) source->Stop();
}

void SoundManager::StopFades() {
  for (auto* fade : {&fadeRoutineCurr, &fadeRoutineNext}) {
    // Fade ends by looking at its token, so cancelling is what stops a running one.
    if (*fade) (*fade)->Cancel();
    fade->reset();
  }
}

void SoundManager::PlayBGM(std::string_view clipName, std::optional<SoundConfig> config) {
  (void)config;  // music has no options yet
  const auto clip = FindClip(clipName);
  if (clip == nullptr) return;
  // Fades stop first; one still running would overwrite the volume of 1 set below on its next
  // frame.
  StopFades();
  if (_currentBgmSource->isPlaying()) _currentBgmSource->Stop();
  _currentBgmSource->clip = clip;
  _currentBgmSource->volume = 1;
  _currentBgmSource->Play();
}

void SoundManager::CrossFadeBgm(std::string_view clipName, float fadeDuration, std::optional<SoundConfig> config) {
  (void)config;
  const auto clip = FindClip(clipName);
  if (clip == nullptr) return;
  // The two sources trade roles: the current one fades out and the other becomes current and
  // starts the new clip.
  AudioSource* outgoing = _currentBgmSource;
  AudioSource* incoming = outgoing == _listBgmSource[0] ? _listBgmSource[1] : _listBgmSource[0];
  _currentBgmSource = incoming;
  incoming->clip = clip;
  if (incoming->isPlaying()) incoming->Stop();
  incoming->Play();
  // Must come before the new fades are set up, as it cancels and empties the same two fields they
  // use.
  StopFades();
  // The outgoing music is left playing silently until its source is used again.
  fadeRoutineCurr.emplace();
  // Starts from the volume the source has now, so a fade interrupted at 0.6 goes on down from 0.6
  // without a jump.
  async::Forget(Fade(outgoing, outgoing->volume, 0, fadeDuration, fadeRoutineCurr->Token()));
  fadeRoutineNext.emplace();
  async::Forget(Fade(incoming, 0, 1, fadeDuration, fadeRoutineNext->Token()));
}

void SoundManager::StopBgm() {
  if (_currentBgmSource->isPlaying()) _currentBgmSource->Stop();
}

void SoundManager::PauseBgm() {
  if (_currentBgmSource->isPlaying()) _currentBgmSource->Pause();
}

void SoundManager::ResumeBgm() { _currentBgmSource->UnPause(); }

bool SoundManager::IsPlayingBgm(std::string_view clipName) const {
  const auto clip = FindClip(clipName);
  // Compares the clip objects, and the null test keeps an unknown name from matching a source
  // without a clip.
  return clip != nullptr && _currentBgmSource->isPlaying() && _currentBgmSource->clip == clip;
}

void SoundManager::AddAudioClip(const std::shared_ptr<engine::AudioClip>& clip) {
  if (clip == nullptr) return;
  // The first clip registered under a name stays; a later one is only logged.
  if (!_dictAudioClip.try_emplace(clip->Name(), clip).second) {
    engine::LogConsole::Log(fmt::format("{} {} is a duplicate", LogTag, clip->Name()));
  }
}

void SoundManager::AddAudioClip(const std::vector<std::shared_ptr<engine::AudioClip>>& clips) {
  for (const auto& clip : clips) AddAudioClip(clip);
}

async::Task<void> SoundManager::SelfUpdate(async::CancellationToken token) {
  // The object may be destroyed between frames, so the loop tests this reference before each use
  // instead of relying on the member pointer.
  const engine::ObjectRef<SoundManager> self(this);
  while (!token.IsCancellationRequested() && self) {
    self->UpdateDelayInfoCheck();
    co_await async::NextFrame(token);
  }
}

void SoundManager::UpdateDelayInfoCheck() {
  const float delta = FrameDelta();
  std::erase_if(_listDelayCheckInfo, [this, delta](DelayCheckInfo& info) {
    // A window of 0.05 seconds at 0.016 per frame goes to 0.034, 0.018 and 0.002, and is removed
    // on the fourth update.
    if (info.timer - delta > 0) {
      info.timer -= delta;
      return false;
    }
    const auto open = open_windows_.find(info.clipName);
    // open_windows_ counts the windows per clip, so the name is released only when its last one
    // closes.
    if (open != open_windows_.end() && --open->second <= 0) open_windows_.erase(open);
    return true;
  });
}

bool SoundManager::IsExistDelayInfo(std::string_view clipName) const {
  return open_windows_.find(clipName) != open_windows_.end();
}

// Keeps the list and the count in step: one timed entry and one increment, undone together in
// UpdateDelayInfoCheck. A time of 0 means the default delay.
void SoundManager::AddDelayInfo(std::string_view clipName, float time) {
  _listDelayCheckInfo.push_back({std::string(clipName), time == 0 ? DefaultAudioDelay : time});
  ++open_windows_.try_emplace(std::string(clipName), 0).first->second;
}

async::Task<void> SoundManager::Fade(AudioSource* audioSource, float startVolume, float endVolume, float duration,
                                     async::CancellationToken token) {
  const engine::ObjectRef<AudioSource> source(audioSource);
  float elapsed = 0;
  while (elapsed < duration) {
    if (token.IsCancellationRequested() || !source) co_return;
    elapsed += FrameDelta();
    // Works from the elapsed share, so uneven frames do not add up to an error. Going from 0.8 to
    // 0 over 2 seconds, the volume after 0.5 seconds is 0.8 + 0.25 * (0 - 0.8) = 0.6. The clamp
    // makes the last step land on endVolume when the frame overshoots.
    source->volume = startVolume + std::clamp(elapsed / duration, 0.0f, 1.0f) * (endVolume - startVolume);
    co_await async::NextFrame(token);
  }
}

}  // namespace bc::shell

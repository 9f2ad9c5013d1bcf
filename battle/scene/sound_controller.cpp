/*
 * Turns three kinds of simulation event into calls on the shell's sound manager. Each handler
 * looks up the manager and translates the event's number into a clip name, then plays only if both
 * exist. The manager is looked up per event, so one that appears later is picked up without
 * subscribing again.
 */
#include "battle/scene/sound_controller.h"

#include "data/tables/sound_enums.h"
#include "platform/engine/scene/prefab.h"
#include "platform/sim_runner/session_events.h"
#include "shell/Manager/managers.h"
#include "shell/Manager/sound_manager.h"

namespace bc::battle {

namespace {

// The clip a sound event names; none for a value outside the enumeration.
template <typename Enum>
std::optional<std::string_view> ClipOf(std::int32_t value) {
  // The enumeration's member name doubles as the clip name, so renaming a member changes which
  // clip is requested.
  return core::EnumName(static_cast<Enum>(value));
}

}  // namespace

shell::SoundManager* BattleSoundManager() {
  const shell::Managers* root = shell::Managers::I();
  // A root whose sound object is of another type gives null, just like no root at all.
  return root != nullptr ? dynamic_cast<shell::SoundManager*>(root->sound) : nullptr;
}

void SoundController::EnRollEvent() {
  using fw::Frame;
  using fw::SessionEvents;
  SessionEvents::Subscribe<sim::EventPlayEffect>(
      *this, [this](const Frame& f, const sim::EventPlayEffect& e) { PlayEffect(f, e); });
  SessionEvents::Subscribe<sim::EventPlayBgm>(*this,
                                              [this](const Frame& f, const sim::EventPlayBgm& e) { PlayBgm(f, e); });
  SessionEvents::Subscribe<sim::EventCrossFadeBgm>(
      *this, [this](const Frame& f, const sim::EventCrossFadeBgm& e) { CrossFadeBgm(f, e); });
}

void SoundController::PlayEffect(const fw::Frame&, const sim::EventPlayEffect& event) {
  shell::SoundManager* sound = BattleSoundManager();
  // Effects and music use separate enumerations, so the same number names a different clip here
  // than in the two music handlers.
  const auto clip = ClipOf<data::ESoundSfx>(event.ClipName);
  if (sound != nullptr && clip) sound->PlayEffect(*clip);
}

void SoundController::PlayBgm(const fw::Frame&, const sim::EventPlayBgm& event) {
  shell::SoundManager* sound = BattleSoundManager();
  const auto clip = ClipOf<data::ESoundBgm>(event.ClipName);
  if (sound != nullptr && clip) sound->PlayBGM(*clip);
}

void SoundController::CrossFadeBgm(const fw::Frame&, const sim::EventCrossFadeBgm& event) {
  shell::SoundManager* sound = BattleSoundManager();
  const auto clip = ClipOf<data::ESoundBgm>(event.ClipName);
  // Differs from PlayBgm in passing a fade time, fixed at kCrossFadeSeconds for every event.
  if (sound != nullptr && clip) sound->CrossFadeBgm(*clip, kCrossFadeSeconds);
}

void RegisterSoundControllerComponent() {
  engine::PrefabComponents::Register("SoundController",
                                     [](engine::GameObject& o, const core::Json&) { o.AddComponent<SoundController>(); });
}

}  // namespace bc::battle

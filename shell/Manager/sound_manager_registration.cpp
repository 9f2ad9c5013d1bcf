/*
 * Registers a builder that adds a SoundManager to a template's object and fills its source count,
 * default delay and four mixer groups from JSON. The group fields hold names, which ReadGroup
 * resolves to the mixer's own group objects, and a value that cannot be used ends the build with a
 * FormatException.
 */
#include "shell/Manager/sound_manager_registration.h"

#include <memory>
#include <string>

#include <fmt/format.h>

#include "platform/core/errors.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/prefab.h"
#include "shell/Manager/sound_manager.h"
#include "shell/System/asset_system.h"

namespace bc::shell {
namespace {

void ReadGroup(const core::Json& fields, const char* key, std::shared_ptr<engine::AudioMixerGroup>& target) {
  std::string name;
  core::ReadField(fields, key, name);
  // An empty name returns before the mixer is loaded, so the target keeps what it had.
  if (name.empty()) return;
  const auto mixer = AssetSystem::LoadAsset<engine::AudioMixer>("");
  if (mixer != nullptr) {
    for (const auto& group : mixer->FindMatchingGroups("Master")) {
      if (group->name == name) {
        target = group;
        return;
      }
    }
  }
  // Reached when no mixer loads as well as when no group has exactly this name.
  throw core::FormatException(
      fmt::format("Template field '{}' names the mixer group '{}', which the audio mixer lacks.", key, name));
}

}  // namespace

void RegisterSoundManagerComponent() {
  // A repeated call keeps the builder registered first.
  if (engine::PrefabComponents::IsRegistered("SoundManager")) return;
  engine::PrefabComponents::Register("SoundManager", [](engine::GameObject& o, const core::Json& j) {
    auto& sound = o.AddComponent<SoundManager>();
    core::ReadField(j, "sfxSourceCount", sound.sfxSourceCount);
    core::ReadField(j, "DefaultAudioDelay", sound.DefaultAudioDelay);
    // Zero passes; -1 throws before any group is looked up.
    if (sound.sfxSourceCount < 0) throw core::FormatException("Template field 'sfxSourceCount' must not be negative.");
    ReadGroup(j, "mixerBgmGroup", sound.mixerBgmGroup);
    ReadGroup(j, "mixerSfxGroup", sound.mixerSfxGroup);
    ReadGroup(j, "mixerSkillGroup", sound.mixerSkillGroup);
    ReadGroup(j, "mixerUiGroup", sound.mixerUiGroup);
  });
}

}  // namespace bc::shell

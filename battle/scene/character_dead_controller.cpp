/*
 * Answers each taking from the pool with a sound and a restart of the dead state, leaving the
 * shared parts, their copying and their template fields to the base figure.
 */
#include "battle/scene/character_dead_controller.h"

#include "battle/scene/sound_controller.h"
#include "platform/engine/scene/prefab.h"
#include "shell/Manager/sound_manager.h"

namespace bc::battle {

void CharacterDeadController::OnTaken() {
  // Without a sound manager the figure still plays its state.
  if (shell::SoundManager* sound = BattleSoundManager()) sound->PlayEffect(kDeathSound);
  PlayFromStart(kDeadState);
}

engine::Component& CharacterDeadController::CloneInto(engine::GameObject& copy) const {
  auto& made = copy.AddComponent<CharacterDeadController>();
  CopyFigureInto(made);
  return made;
}

void RegisterCharacterDeadControllerComponent() {
  engine::PrefabComponents::Register("CharacterDeadController", [](engine::GameObject& o, const core::Json& j) {
    o.AddComponent<CharacterDeadController>().ReadFigureFields(j);
  });
}

}  // namespace bc::battle

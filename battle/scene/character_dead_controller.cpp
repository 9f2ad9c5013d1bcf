#include "battle/scene/character_dead_controller.h"

#include "battle/scene/sound_controller.h"
#include "platform/core/json.h"
#include "platform/engine/scene/prefab.h"
#include "shell/Manager/sound_manager.h"

namespace bc::battle {

void CharacterDeadController::Awake() {
  if (!animator) animator = ComponentAtPath<engine::Animator>(gameObject(), animatorPath);
  if (!weapon) weapon = ComponentAtPath<engine::SpriteRenderer>(gameObject(), weaponPath);
}

void CharacterDeadController::OnEnable() {
  if (Pool == nullptr) return;  // being copied from its template into the pool
  if (shell::SoundManager* sound = BattleSoundManager()) sound->PlayEffect(kDeathSound);
  // From the start: a figure reused from the pool has played it before.
  if (engine::Animator* played = animator.Get()) played->Play(kDeadState, -1, 0);
}

void CharacterDeadController::SetWeaponSprite(const data::WeaponTable& row) {
  if (engine::SpriteRenderer* renderer = weapon.Get()) renderer->sprite = row.GetHideSprite();
}

engine::Component& CharacterDeadController::CloneInto(engine::GameObject& copy) const {
  auto& made = copy.AddComponent<CharacterDeadController>();
  made.animator = animator;
  made.weapon = weapon;
  made.animatorPath = animatorPath;
  made.weaponPath = weaponPath;
  return made;
}

void CharacterDeadController::RemapReferences(const engine::CloneMap& map) {
  animator = engine::ObjectRef<engine::Animator>(map.Map(animator.Get()));
  weapon = engine::ObjectRef<engine::SpriteRenderer>(map.Map(weapon.Get()));
}

void RegisterCharacterDeadControllerComponent() {
  engine::PrefabComponents::Register("CharacterDeadController", [](engine::GameObject& o, const core::Json& j) {
    auto& made = o.AddComponent<CharacterDeadController>();
    core::ReadField(j, "animator", made.animatorPath);
    core::ReadField(j, "weapon", made.weaponPath);
  });
}

}  // namespace bc::battle

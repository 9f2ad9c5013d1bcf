#include "battle/scene/character_hide_controller.h"

#include <string>
#include <utility>

#include "platform/core/json.h"
#include "platform/engine/scene/prefab.h"

namespace bc::battle {

void CharacterHideController::Awake() {
  if (!animator) animator = ComponentAtPath<engine::Animator>(gameObject(), animatorPath);
  if (!weapon) weapon = ComponentAtPath<engine::SpriteRenderer>(gameObject(), weaponPath);
}

void CharacterHideController::OnEnable() {
  if (Pool == nullptr) return;  // being copied from its template into the pool
  // From the start: a figure reused from the pool has played it before.
  if (engine::Animator* played = animator.Get()) played->Play(kHideState, -1, 0);
}

void CharacterHideController::SetWeaponSprite(const data::WeaponTable& row) {
  if (engine::SpriteRenderer* renderer = weapon.Get()) renderer->sprite = row.GetHideSprite();
}

void CharacterHideController::SetManaFullMaterial(bool active) {
  if (engine::SpriteRenderer* renderer = weapon.Get()) renderer->set_material(active ? manaFullMaterial : defaultMaterial);
}

engine::Component& CharacterHideController::CloneInto(engine::GameObject& copy) const {
  auto& made = copy.AddComponent<CharacterHideController>();
  made.animator = animator;
  made.weapon = weapon;
  made.animatorPath = animatorPath;
  made.weaponPath = weaponPath;
  made.defaultMaterial = defaultMaterial;
  made.manaFullMaterial = manaFullMaterial;
  return made;
}

void CharacterHideController::RemapReferences(const engine::CloneMap& map) {
  animator = engine::ObjectRef<engine::Animator>(map.Map(animator.Get()));
  weapon = engine::ObjectRef<engine::SpriteRenderer>(map.Map(weapon.Get()));
}

void RegisterCharacterHideControllerComponent() {
  engine::PrefabComponents::Register("CharacterHideController", [](engine::GameObject& o, const core::Json& j) {
    auto& made = o.AddComponent<CharacterHideController>();
    core::ReadField(j, "animator", made.animatorPath);
    core::ReadField(j, "weapon", made.weaponPath);
    for (auto [key, slot] : {std::pair{"defaultMaterial", &made.defaultMaterial},
                             std::pair{"manaFullMaterial", &made.manaFullMaterial}}) {
      std::string name;
      core::ReadField(j, key, name);
      if (!name.empty()) *slot = engine::Material::Named(name);
    }
  });
}

}  // namespace bc::battle

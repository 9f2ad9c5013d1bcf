#pragma once

#include <string>
#include <string_view>

#include "battle/effects/ps_object.h"
#include "data/tables/rows/weapon_rows.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/render/sprite_renderer.h"
#include "platform/engine/scene/object.h"
#include "platform/engine/tween/object_target.h"

namespace bc::battle {

// The component T on the object at `path` below `from` (`from` itself for an
// empty path); none when either is missing.
template <typename T>
engine::ObjectRef<T> ComponentAtPath(engine::GameObject& from, std::string_view path) {
  engine::GameObject* at = engine::tween::FindByPath(from, path);
  return engine::ObjectRef<T>(at != nullptr ? at->GetComponent<T>() : nullptr);
}

// The pooled figure left where a character dies: each time it is taken from
// its pool it plays the death sound and the "Dead" state from the start
// (not while its pool makes it).
class CharacterDeadController : public PSObject {
 public:
  static constexpr const char* kDeathSound = "ingame_tovik_die";
  static constexpr const char* kDeadState = "Dead";

  engine::ObjectRef<engine::Animator> animator;
  // Shows the fallen character's weapon.
  engine::ObjectRef<engine::SpriteRenderer> weapon;

  // Where a template names them: child paths, the own object when empty.
  std::string animatorPath;
  std::string weaponPath;

  void Awake() override;
  void OnEnable() override;
  // The weapon shows in its hidden-state picture.
  void SetWeaponSprite(const data::WeaponTable& row);

  engine::Component& CloneInto(engine::GameObject& copy) const override;
  void RemapReferences(const engine::CloneMap& map) override;
};

// Lets object templates carry "CharacterDeadController": fields "animator"
// and "weapon", child paths of the objects holding them (the own object for
// an empty path).
void RegisterCharacterDeadControllerComponent();

}  // namespace bc::battle

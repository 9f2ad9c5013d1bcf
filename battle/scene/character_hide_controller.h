#pragma once

#include <string>
#include <string_view>

#include "battle/effects/ps_object.h"
#include "battle/scene/character_dead_controller.h"
#include "data/tables/rows/weapon_rows.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/sprite_renderer.h"
#include "platform/engine/scene/object.h"

namespace bc::battle {

// The pooled figure a character turns into while hidden: each time it is
// taken from its pool (not while its pool makes it) it plays the "Hide"
// state from the start; its weapon glows while the active skill is charged.
class CharacterHideController : public PSObject {
 public:
  static constexpr const char* kHideState = "Hide";

  engine::ObjectRef<engine::Animator> animator;
  engine::ObjectRef<engine::SpriteRenderer> weapon;
  engine::MaterialHandle defaultMaterial;
  engine::MaterialHandle manaFullMaterial;

  // Where a template names them: child paths, the own object when empty.
  std::string animatorPath;
  std::string weaponPath;

  void Awake() override;
  void OnEnable() override;
  // The weapon shows in its hidden-state picture.
  void SetWeaponSprite(const data::WeaponTable& row);
  // The weapon draws with the charged material while `active`, else with the default one.
  void SetManaFullMaterial(bool active);

  engine::Component& CloneInto(engine::GameObject& copy) const override;
  void RemapReferences(const engine::CloneMap& map) override;
};

// Lets object templates carry "CharacterHideController": fields "animator"
// and "weapon" as for the dead figure, "defaultMaterial" and
// "manaFullMaterial" (shared materials by name).
void RegisterCharacterHideControllerComponent();

}  // namespace bc::battle

#pragma once

#include <string_view>

#include "battle/effects/ps_object.h"
#include "data/tables/rows/weapon_rows.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/render/sprite_renderer.h"
#include "platform/engine/scene/object.h"
#include "shell/shell_prefab_components.h"

namespace bc::battle {

// The figure that hands the new player a weapon in the intro tutorial: a
// pooled effect ("Character_tutorial") that plays its "Tutorial" state each
// time it shows and holds up the weapon's hidden-state picture.
class CharacterTutorialController : public PSObject, public shell::TemplateLinked {
 public:
  static constexpr std::string_view kTypeName = "CharacterTutorialController";
  static constexpr std::string_view kShowState = "Tutorial";

  engine::ObjectRef<engine::Animator> animator;
  engine::ObjectRef<engine::SpriteRenderer> weapon;

  void OnEnable() override;
  void SetWeaponSprite(const data::WeaponTable& row);

  engine::Component& CloneInto(engine::GameObject& target) const override;
  void RemapReferences(const engine::CloneMap& map) override;
};

// Lets object templates carry "CharacterTutorialController" with its
// "animator" and "weapon" references (paths within the template).
void RegisterCharacterTutorialControllerComponent();

}  // namespace bc::battle

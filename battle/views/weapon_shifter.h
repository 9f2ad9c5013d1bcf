#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/engine/scene/component.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/render/sprite_renderer.h"
#include "platform/engine/scene/object.h"
#include "platform/engine/ui/cloneable.h"
#include "shell/shell_prefab_components.h"
#include "sim/skills/player_skill_data.h"

namespace bc::battle {

// The weapon model's skill visuals: lays out the range indicators of the
// current weapon skill (with the fan and stretch upgrades of the brush
// weapon) and spawns the skill's effect. Driven by the weapon's animation
// events and its owner; nothing in the battle code calls it.
class WeaponShifter : public engine::Component, public engine::ICloneableComponent,
                        public shell::TemplateLinked {
 public:
  static constexpr double kGhostFadeSeconds = 0.5;

  engine::ObjectRef<engine::SpriteRenderer> weaponSprite;
  engine::ObjectRef<engine::SpriteRenderer> weaponHandleSprite;
  engine::ObjectRef<engine::SpriteRenderer> weaponTrailSprite;
  engine::ObjectRef<engine::Animator> anim;
  // Place the skill effects: the character's position, the weapon's rotation.
  engine::ObjectRef<engine::GameObject> objCharacterModel;
  engine::ObjectRef<engine::GameObject> objWeaponModel;
  // The parent of the range indicators.
  engine::ObjectRef<engine::GameObject> skillRangeGroup;
  sim::PlayerSkillData curWeaponSkillData;
  std::vector<sim::PlayerSkillData> curWeaponUpradeList;
  // Faded out in ghost form.
  std::vector<engine::ObjectRef<engine::SpriteRenderer>> weaponSpriteList;

  // Starts the weapon's shift animation.
  void SetWeaponFadeOut();

  // Takes the skill and the chosen upgrades, then lays out the ranges.
  void SetCurPlayerSkillData(const sim::PlayerSkillData& skill, const std::vector<sim::PlayerSkillData>& upgrades);
  // Gives back every pooled object under the range group, then spawns the
  // current skill's indicators.
  void SetActiveSkillRange();
  void PlayCurWeaponSkill() {}
  // Spawns the current skill's effect, each given back after 5 seconds.
  void A_WeaponEffect();
  // Fades the weapon's sprites out (ghost) or back in over half a second.
  void SetGhostEffect(bool ghost);

  engine::Component& CloneInto(engine::GameObject& target) const override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  const sim::PlayerSkillData* FindUpgrade(std::string_view code) const;
  engine::GameObject* SpawnRange(std::string_view key);
  engine::GameObject* SpawnEffect(std::string_view key, float turn);
  // One spawn, or for the brush skill the fan (one spawn per turn) or the
  // stretch (one spawn scaled to size by length).
  void LayOut(bool brush, const std::function<engine::GameObject*(float turn)>& spawn) const;
};

}  // namespace bc::battle

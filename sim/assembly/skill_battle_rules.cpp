/*
 * Forwards the battle's two skill calls to the skill family and keeps no state; the ability is
 * added through a pointer to the holder's own component.
 */
#include "sim/assembly/skill_battle_rules.h"

#include "sim/skills/event_system_container.h"
#include "sim/skills/player_skill_data.h"

namespace bc::sim {

void SkillBattleRules::AddPlayerSkillAbility(fw::Frame& f, EntityRef playerSkillHolder, PlayerRef p, std::int32_t abilityId) {
  if (auto* skill = f.TryGet<PlayerSkill>(playerSkillHolder)) skill->AddPlayerSkill_Ability(f, p, abilityId);
}

void SkillBattleRules::AllAbilityOnInitialize(fw::Frame& f, PlayerRef p) { EventSystemContainer::AllAbility_OnInitialize(f, p); }

}  // namespace bc::sim

#pragma once

#include <cstdint>

#include "platform/sim_framework/ecs/frame.h"
#include "sim/state/value_types.h"

namespace bc::sim {

// The skill family's part of the battle rules, for the battle's BattleRules
// composition to forward AddPlayerSkillAbility and AllAbilityOnInitialize to.
struct SkillBattleRules {
  // PlayerSkill.AddPlayerSkill_Ability on the holder's skill list; nothing
  // when the holder carries no PlayerSkill.
  static void AddPlayerSkillAbility(fw::Frame& f, EntityRef playerSkillHolder, PlayerRef p, std::int32_t abilityId);
  // EventSystemContainer.AllAbility_OnInitialize for the player.
  static void AllAbilityOnInitialize(fw::Frame& f, PlayerRef p);
};

}  // namespace bc::sim

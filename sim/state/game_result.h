#pragma once

#include <cstdint>
#include <string>

#include "sim/state/state_enums.h"
#include "sim/state/value_types.h"

namespace bc::sim {

// One player's result, made when that player's battle ends and carried by
// EventGameResult; not kept in the state. The counters are the whole parts
// of the player's quest counters.
struct GameResult {
  std::int32_t Frame = 0;
  GameResultType resultType = GameResultType::None;
  PlayerRef playerRef;
  std::string uuid;
  std::int32_t lastWave = 0;
  std::int32_t ModeId = 0;
  std::int32_t WeaponId = 0;
  std::int32_t NormalKillCount = 0;
  std::int32_t BossKillCount = 0;
  std::int32_t PerfectAttackCount = 0;
  std::int32_t MoveMeter = 0;
  std::int32_t WaveClearWithAlly = 0;
  std::int32_t AbilityGetCount_Attack = 0;
  std::int32_t AbilityGetCount_Defense = 0;
  std::int32_t AbilityGetCount_Utility = 0;
  std::int32_t PassiveSkillCount = 0;
  std::int32_t ActiveSkillCount = 0;
  std::int32_t CriticalDamageAmount = 0;
  std::int32_t ActiveSkillDamageAmount = 0;
  std::int32_t PassiveSkillDamageAmount = 0;
  std::int32_t NormalAttackDamageAmount = 0;
  std::int32_t HealAmount = 0;
  std::int32_t AttackCount = 0;
  std::int32_t Ocean_ManaSupportAmount = 0;
  std::int32_t Ocean_PassiveFailManaAmount = 0;
  std::int32_t Elec_ChainKillCount = 0;
  std::int32_t Elec_ChainHitCount = 0;
  std::int32_t Oni_ActiveSkillStunCount = 0;
  std::int32_t Oni_HealByShield = 0;
  friend bool operator==(const GameResult&, const GameResult&) = default;
};

}  // namespace bc::sim

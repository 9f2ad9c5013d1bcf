#pragma once

#include <cstdint>
#include <type_traits>

#include "platform/sim_framework/ecs/schema.h"
#include "sim/state/value_types.h"

// Small records of the battle state, fields in storage order (the order the
// frame serialises and hashes them). Filler fields keep the layout free of
// padding so equal states have equal bytes.
namespace bc::sim {

// One player's battle record.
struct PlayData {
  std::int32_t LastWave = 0;
  std::int32_t ResultFrameNum = 0;  // no rule writes it
  Bool32 IsClear;
  Bool32 IsDead;
  Bool32 IsDisconnect;
  Bool32 IsDummy;
  Bool32 IsReady;
  std::int32_t Filler0 = 0;
  FP DamageAmount;                  // the damage this player dealt to enemies
  std::uint64_t ResultCheckSum = 0;  // no rule writes it
  String128 PlayerName;
  String128 Uuid;
  friend bool operator==(const PlayData&, const PlayData&) = default;
};

// One player's battle counters; each is raised through Frame.AddQuestData
// with the quest type of the same name (WaveClearOnlyMe never is).
struct PlayerQuestStat {
  FP AbilityGetCount_Attack;
  FP AbilityGetCount_Defense;
  FP AbilityGetCount_Utility;
  FP ActiveSkillCount;
  FP ActiveSkillDamageAmount;
  FP AttackCount;
  FP BossKillCount;
  FP CriticalDamageAmount;
  FP Elec_ChainHitCount;
  FP Elec_ChainKillCount;
  FP HealAmount;
  FP MoveMeter;
  FP NormalAttackDamageAmount;
  FP NormalKillCount;
  FP Ocean_ManaSupportAmount;
  FP Ocean_PassiveFailManaAmount;
  FP Oni_ActiveSkillStunCount;
  FP Oni_HealByShield;
  FP PassiveSkillCount;
  FP PassiveSkillDamageAmount;
  FP PerfectAttackCount;
  FP WaveClearOnlyMe;
  FP WaveClearWithAlly;
  friend bool operator==(const PlayerQuestStat&, const PlayerQuestStat&) = default;
};

// A damage roll: its value and whether it was critical.
struct DamageInfo {
  Bool32 IsCritical;
  std::int32_t Filler0 = 0;
  FP DamageValue;
  friend bool operator==(const DamageInfo&, const DamageInfo&) = default;
};

// A timed task record of the schema; its operations have no effect.
struct TimerTask {
  EntityRef entity;
  FP CurrentTime;
  FP TotalTime;

  void RunTask() {}
  bool IsRunPossible() const { return false; }
  friend bool operator==(const TimerTask&, const TimerTask&) = default;
};

// Per-turn buffs of one player.
struct PlayerBuffStat {
  FP Buff_Attack;
  FP Buff_AttackRate;
  FP Buff_SkillAttackRate;
  FP Buff_CriticalRate;
  FP Buff_CriticalDamage;
  friend bool operator==(const PlayerBuffStat&, const PlayerBuffStat&) = default;
};

// One player's live weapon stats.
struct PlayerWeaponStat {
  std::int32_t WeaponId = 0;
  String64 StringId;
  std::uint8_t MWeaponType = 0;
  std::uint8_t Filler0[3] = {};
  FP MaxHealth;
  FP CurHealth;
  FP MaxHealthRate;
  FP CurMana;
  FP MaxMana;
  FP MaxManaRate;
  FP MoveMana;
  FP MoveManaRate;
  FP Attack;
  FP AttackRate;
  FP AttackAngle;
  FP AttackAngleRate;
  FP BaseAttackRange;
  FP AttackRange;
  FP AttackRangeRate;
  FP MoveSpeed;
  FP OriginColliderRadius;
  FP MinDistance;
  FP MaxDistance;
  FP SkillAttackRate;
  FP CriticalRate;
  FP CriticalDamage;
  FP ExpRate;
  FP ShieldCount;
  FP EnemyEvadeRate;
  FP ProjectileEvadeRate;
  FP ExecutionRate;
  FP CharacterScaleRate;
  FP ActiveSkillScaleRate;
  FP TurnHpRecoveryRate;
  friend bool operator==(const PlayerWeaponStat&, const PlayerWeaponStat&) = default;
};

static_assert(fw::FrameData<PlayData> && sizeof(PlayData) == 304);
static_assert(fw::FrameData<PlayerQuestStat> && sizeof(PlayerQuestStat) == 23 * 8);
static_assert(fw::FrameData<DamageInfo>);
static_assert(fw::FrameData<TimerTask>);
static_assert(fw::FrameData<PlayerBuffStat>);
static_assert(fw::FrameData<PlayerWeaponStat>);

}  // namespace bc::sim

#pragma once

#include "sim/state/battle_rules.h"

namespace bc::sim {

// What the shared frame operations and commands ask of the battle's
// families, each rule handed to the family that owns it, one line per
// rule. The table lookups are the base class's.
class GameBattleRules final : public BattleRules {
 public:
  // ---- heroes
  FP GetTotalStat(fw::Frame& f, PlayerRef p, ETotalStat stat) override;
  void CharacterTakeDamage(fw::Frame& f, FP damage, EntityRef hero, EntityRef attacker, bool isConfirmedDamage) override;

  // ---- skills
  void AddPlayerSkillAbility(fw::Frame& f, EntityRef playerSkillHolder, PlayerRef p, std::int32_t abilityId) override;
  void AllAbilityOnInitialize(fw::Frame& f, PlayerRef p) override;

  // ---- enemies
  std::optional<FP> EnemyHitRadius(fw::Frame& f, EntityRef e) override;
  bool IsLivingEnemy(fw::Frame& f, EntityRef e) override;
  bool AnyBossEnemy(fw::Frame& f) override;

  // ---- projectiles
  std::optional<std::int32_t> ProjectileIdx(fw::Frame& f, EntityRef e) override;
};

}  // namespace bc::sim

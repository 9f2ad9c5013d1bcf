#pragma once

#include "sim/state/battle_rules.h"

namespace bc::sim {

// The heroes' and enemies' part of the battle rules: the stat totals, hero
// damage and the enemy lookups the shared tools make. The battle's
// assembly derives from it and adds the other families' parts.
class HeroEnemyRules : public BattleRules {
 public:
  FP GetTotalStat(fw::Frame& f, PlayerRef p, ETotalStat stat) override;
  void CharacterTakeDamage(fw::Frame& f, FP damage, EntityRef hero, EntityRef attacker, bool isConfirmedDamage) override;
  std::optional<FP> EnemyHitRadius(fw::Frame& f, EntityRef e) override;
  bool IsLivingEnemy(fw::Frame& f, EntityRef e) override;
  bool AnyBossEnemy(fw::Frame& f) override;
};

}  // namespace bc::sim

#pragma once

#include "sim/skills/skill_hub_rules.h"

namespace bc::sim {

// The battle's skill-hub hooks, each handed to the family that owns the
// kind: areas to their walks, statuses to the status rules, enemies to
// their section hooks, projectiles to theirs. Stateless, like every rule
// set of the battle.
class BattleSkillHubRules : public SkillHubRules {
 public:
  void AreasUpdateTurnStart(fw::Frame& f) override;
  void AreasUpdateTurnEnd(fw::Frame& f) override;
  void EnemyUpdateTurnEnd(fw::Frame& f, EntityRef enemy) override;
  void EnemyUpdateMoveSectionInit(fw::Frame& f, EntityRef enemy) override;
  void EnemyUpdateTimeOutSectionInit(fw::Frame& f, EntityRef enemy) override;
  void StatusesUpdateTurnEnd(fw::Frame& f, EntityRef holder) override;
  void ProjectileUpdateMoveSectionInit(fw::Frame& f, EntityRef projectile) override;
  void ProjectileUpdateTimeOutSectionInit(fw::Frame& f, EntityRef projectile) override;
};

}  // namespace bc::sim

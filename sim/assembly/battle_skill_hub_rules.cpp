/*
 * Hands the skill hub's turn and section hooks to the code that owns each kind of entity. The area
 * hooks take no entity and cover all areas in one call, while the enemy, status and projectile
 * hooks act on the single entity they are given, so the loop over those is the caller's. The class
 * keeps no state between calls.
 */
#include "sim/assembly/battle_skill_hub_rules.h"

#include "sim/areas/aoe_base.h"
#include "sim/enemies/enemy_section_hooks.h"
#include "sim/projectiles/projectile_base.h"
#include "sim/statuses/status_ops.h"

namespace bc::sim {

void BattleSkillHubRules::AreasUpdateTurnStart(fw::Frame& f) { AreaOps::UpdateAllTurnStart(f); }
void BattleSkillHubRules::AreasUpdateTurnEnd(fw::Frame& f) { AreaOps::UpdateAllTurnEnd(f); }
void BattleSkillHubRules::EnemyUpdateTurnEnd(fw::Frame& f, EntityRef enemy) { EnemySectionHooks::UpdateTurnEnd(f, enemy); }
void BattleSkillHubRules::EnemyUpdateMoveSectionInit(fw::Frame& f, EntityRef enemy) { EnemySectionHooks::UpdateMoveSectionInit(f, enemy); }
void BattleSkillHubRules::EnemyUpdateTimeOutSectionInit(fw::Frame& f, EntityRef enemy) {
  EnemySectionHooks::UpdateTimeOutSectionInit(f, enemy);
}
void BattleSkillHubRules::StatusesUpdateTurnEnd(fw::Frame& f, EntityRef holder) { StatusOps::UpdateTurnEnd(f, holder); }
void BattleSkillHubRules::ProjectileUpdateMoveSectionInit(fw::Frame& f, EntityRef projectile) {
  ProjectileHooks::UpdateMoveSectionInit(f, projectile);
}
void BattleSkillHubRules::ProjectileUpdateTimeOutSectionInit(fw::Frame& f, EntityRef projectile) {
  ProjectileHooks::UpdateTimeOutSectionInit(f, projectile);
}

}  // namespace bc::sim

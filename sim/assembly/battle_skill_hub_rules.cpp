#include "sim/assembly/battle_skill_hub_rules.h"

#include "sim/areas/aoe_base.h"
#include "sim/enemies/enemy_base.h"
#include "sim/enemies/enemy_model.h"
#include "sim/statuses/status_ops.h"

namespace bc::sim {
namespace {

// The kind asset of an entity that is an enemy, or nullptr.
const EnemyBase* KindOf(const fw::Frame& f, EntityRef enemy) {
  const auto* m = f.TryGet<EnemyModel>(enemy);
  return m == nullptr ? nullptr : EnemyBase::Of(f, m->Id);
}

}  // namespace

void BattleSkillHubRules::AreasUpdateTurnStart(fw::Frame& f) { AreaOps::UpdateAllTurnStart(f); }

void BattleSkillHubRules::AreasUpdateTurnEnd(fw::Frame& f) { AreaOps::UpdateAllTurnEnd(f); }

void BattleSkillHubRules::EnemyUpdateTurnEnd(fw::Frame& f, EntityRef enemy) {
  if (const auto* kind = KindOf(f, enemy)) kind->UpdateTurnEnd(f, enemy);
}

void BattleSkillHubRules::EnemyUpdateMoveSectionInit(fw::Frame& f, EntityRef enemy) {
  if (const auto* kind = KindOf(f, enemy)) kind->UpdateMoveSectionInit(f, enemy);
}

void BattleSkillHubRules::EnemyUpdateTimeOutSectionInit(fw::Frame& f, EntityRef enemy) {
  if (const auto* kind = KindOf(f, enemy)) kind->UpdateTimeOutSectionInit(f, enemy);
}

void BattleSkillHubRules::StatusesUpdateTurnEnd(fw::Frame& f, EntityRef holder) { StatusOps::UpdateTurnEnd(f, holder); }

}  // namespace bc::sim

#pragma once

#include <memory>

#include "platform/sim_framework/ecs/frame.h"
#include "sim/state/value_types.h"

namespace bc::sim {

// The turn hooks of the other kinds the skill hub drives (enemies, their
// and the heroes' statuses, areas, projectiles). Each family installs its
// part; the defaults stand for a battle without that family.
class SkillHubRules {
 public:
  virtual ~SkillHubRules() = default;
  // Every area whose asset is found, in component order.
  virtual void AreasUpdateTurnStart(fw::Frame&) {}
  virtual void AreasUpdateTurnEnd(fw::Frame&) {}
  // One enemy's asset hook (nothing without an asset).
  virtual void EnemyUpdateTurnEnd(fw::Frame&, EntityRef) {}
  virtual void EnemyUpdateMoveSectionInit(fw::Frame&, EntityRef) {}
  virtual void EnemyUpdateTimeOutSectionInit(fw::Frame&, EntityRef) {}
  // The UpdateTurnEnd of each status of the entity, last to first,
  // skipping statuses whose asset is not found.
  virtual void StatusesUpdateTurnEnd(fw::Frame&, EntityRef) {}
  // One projectile's asset hook, when the entity has a projectile component.
  virtual void ProjectileUpdateMoveSectionInit(fw::Frame&, EntityRef) {}
  virtual void ProjectileUpdateTimeOutSectionInit(fw::Frame&, EntityRef) {}

  static SkillHubRules& Current();
  static void Install(std::shared_ptr<SkillHubRules> rules);
};

}  // namespace bc::sim

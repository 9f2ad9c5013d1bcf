#pragma once

#include "sim/skills/skill_hub_rules.h"
#include "sim/skills/skill_tables.h"

// Stand-ins for the skill side's own compositions until they join the
// battle: the ability and weapon-skill tables read from the table loader,
// and the hub's turn hooks of enemies, statuses, areas and projectiles.
namespace bc::sim {

class InterimSkillTables final : public SkillTables {
 public:
  std::optional<SkillRow> AbilityRow(std::int32_t id) override;
  std::optional<SkillRow> AbilityRowByStringId(const std::string& stringId) override;
  std::optional<SkillValueRow> AbilityValueRow(std::int32_t id) override;
  std::optional<SkillRow> WeaponSkillRow(std::int32_t id) override;
  std::optional<SkillValueRow> WeaponSkillValueRow(std::int32_t id) override;
};

class InterimSkillHubRules final : public SkillHubRules {
 public:
  void AreasUpdateTurnStart(fw::Frame& f) override;
  void AreasUpdateTurnEnd(fw::Frame& f) override;
  void EnemyUpdateTurnEnd(fw::Frame& f, EntityRef e) override;
  void EnemyUpdateMoveSectionInit(fw::Frame& f, EntityRef e) override;
  void EnemyUpdateTimeOutSectionInit(fw::Frame& f, EntityRef e) override;
  void StatusesUpdateTurnEnd(fw::Frame& f, EntityRef e) override;
  void ProjectileUpdateMoveSectionInit(fw::Frame& f, EntityRef e) override;
  void ProjectileUpdateTimeOutSectionInit(fw::Frame& f, EntityRef e) override;
};

}  // namespace bc::sim

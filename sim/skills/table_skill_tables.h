#pragma once

#include "sim/skills/skill_tables.h"

namespace bc::sim {

// The skill rows read from the game's tables through TableLoader: the
// ability and weapon-skill rows with their value rows of the same Id.
class TableSkillTables : public SkillTables {
 public:
  std::optional<SkillRow> AbilityRow(std::int32_t id) override;
  std::optional<SkillRow> AbilityRowByStringId(const std::string& stringId) override;
  std::optional<SkillValueRow> AbilityValueRow(std::int32_t id) override;
  std::optional<SkillRow> WeaponSkillRow(std::int32_t id) override;
  std::optional<SkillValueRow> WeaponSkillValueRow(std::int32_t id) override;
};

}  // namespace bc::sim

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/tables/column_enums.h"

namespace bc::sim {

// The rows a skill entry is made from, as the skill rules read them.
struct SkillRow {
  std::string StringId;
  data::EPlayerSkillType PlayerSkillType = data::EPlayerSkillType::None;  // AbilityTable only
  data::EAbilityClass AbilityClass = data::EAbilityClass::None;           // AbilityTable only
  std::string TargetId;                                                   // AbilityTable only
  float TotalTime = 0;
  float PointTime = 0;
};

struct SkillValueRow {
  std::int32_t ConditionValue = 0;
  std::array<float, 10> Values{};  // ValueA .. ValueJ
};

// The ability and weapon-skill tables as the skill rules see them; the
// defaults stand for empty tables. Installed by the table layer.
class SkillTables {
 public:
  virtual ~SkillTables() = default;
  virtual std::optional<SkillRow> AbilityRow(std::int32_t /*id*/) { return std::nullopt; }
  virtual std::optional<SkillRow> AbilityRowByStringId(const std::string& /*stringId*/) { return std::nullopt; }
  virtual std::optional<SkillValueRow> AbilityValueRow(std::int32_t /*id*/) { return std::nullopt; }
  virtual std::optional<SkillRow> WeaponSkillRow(std::int32_t /*id*/) { return std::nullopt; }
  virtual std::optional<SkillValueRow> WeaponSkillValueRow(std::int32_t /*id*/) { return std::nullopt; }

  static SkillTables& Current();
  static void Install(std::shared_ptr<SkillTables> tables);
};

}  // namespace bc::sim

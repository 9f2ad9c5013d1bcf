#pragma once

#include <cstdint>
#include <optional>

#include "sim/sections/section_rules.h"

namespace bc::sim {

// The rows of the mode, experience and weapon tables that the turn
// sections read, turned into the battle's numbers.
struct SectionTableRows {
  static std::optional<ModeTurnTimes> ModeRow(std::int32_t modeId);
  static std::optional<FP> FirstMaxExp();
  static std::optional<WeaponActiveSkill> ActiveSkillOf(std::int32_t weaponId);
};

}  // namespace bc::sim

#pragma once

#include <memory>

#include "data/tables/rows/ability_rows.h"
#include "platform/sim_framework/ecs/frame.h"
#include "sim/skills/player_skill_data.h"
#include "sim/state/state_enums.h"
#include "sim/state/value_types.h"

namespace bc::sim {

// What the weapon upgrades share beyond the abilities' steps (toast, heroes,
// partner: AbilitySupport): the entry's own ability row and the entry it
// tunes.
struct UpgradeSupport {
  // The AbilityTable row whose StringId is the entry's; nullptr without one.
  static std::shared_ptr<const data::AbilityTable> Row(const PlayerSkillData& d);
  // The owner's first entry whose StringId is the row's TargetId; nullptr
  // when the owner has no skill holder, the row is missing or none matches.
  static PlayerSkillData* Target(fw::Frame& f, const PlayerSkillData& d);
  static void AddStat(fw::Frame& f, const PlayerSkillData& d, FP value, EStat stat);
};

}  // namespace bc::sim

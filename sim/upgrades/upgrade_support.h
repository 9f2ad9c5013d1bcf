#pragma once

#include <memory>

#include "data/tables/rows/ability_rows.h"
#include "platform/sim_framework/ecs/frame.h"
#include "sim/skills/player_skill_data.h"
#include "sim/state/components.h"
#include "sim/state/state_enums.h"
#include "sim/state/value_types.h"

namespace bc::sim {

// What the weapon upgrades share: the entry's own ability row, the entry it
// tunes, the toast, the owner's and partner's heroes.
struct UpgradeSupport {
  // The AbilityTable row whose StringId is the entry's; nullptr without one.
  static std::shared_ptr<const data::AbilityTable> Row(const PlayerSkillData& d);
  // The owner's first entry whose StringId is the row's TargetId; nullptr
  // when the owner has no skill holder, the row is missing or none matches.
  static PlayerSkillData* Target(fw::Frame& f, const PlayerSkillData& d);
  // EventAbilityToast with the row's Id; nothing without a row.
  static void Toast(fw::Frame& f, const PlayerSkillData& d);
  // The hero of a player, or nullptr when the slot holds none.
  static CharacterModel* Hero(fw::Frame& f, PlayerRef p);
  static PlayerRef Partner(fw::Frame& f, const PlayerSkillData& d);
  static void AddStat(fw::Frame& f, const PlayerSkillData& d, FP value, EStat stat);
};

}  // namespace bc::sim

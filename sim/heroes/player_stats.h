#pragma once

#include <string_view>

#include "platform/sim_framework/ecs/frame.h"
#include "sim/state/state_enums.h"
#include "sim/state/value_types.h"

namespace bc::sim {

// The arithmetic of the players' weapon stat blocks and per-turn buffs.
// Every rule that changes a hero's numbers goes through these, so the
// special cases (mana clamp, angle cap, health kept in step with its
// maximum) hold everywhere.
struct PlayerStats {
  // The effective value of a stat; a key without a rule logs "<name>No Key"
  // and gives 0.
  static FP GetTotalStat(fw::Frame& f, PlayerRef p, ETotalStat stat);

  // Adds value to one field of p's block, with the rules of the field.
  // Keys that change only through their own operations (hit points,
  // shields, ...) log "<name>No Key" and change nothing.
  static void AddPlayerWeaponStat(fw::Frame& f, PlayerRef p, FP value, EStat stat);

  // Adds to the buff named "Attack", "AttackRate", "CriticalRate" or
  // "CriticalDamage"; any other key logs "<key>No Key".
  static void AddPlayerBuffStat(fw::Frame& f, PlayerRef p, FP value, std::string_view key);

  // Clears the turn's buffs (the skill-attack buff is left as it is).
  static void DefaultBuffStat(fw::Frame& f, PlayerRef p);
};

}  // namespace bc::sim

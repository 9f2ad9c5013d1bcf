#pragma once

#include <string_view>

#include "platform/sim_framework/ecs/frame.h"
#include "sim/skills/player_skill_data.h"
#include "sim/state/records.h"
#include "sim/state/value_types.h"

namespace bc::sim {

// What the weapon passives share about their entry's owner: the owner is
// the entry's player, the partner the other slot's player.
struct PassiveSupport {
  // EventAbilityToast with the Id of the entry's ability row; nothing when
  // the row is missing, as there is nothing to show.
  static void Toast(fw::Frame& f, const PlayerSkillData& e);
  static EntityRef OwnerCharacter(fw::Frame& f, const PlayerSkillData& e);
  // A hero is alive while its state is not Death; an entity without a
  // CharacterModel is not.
  static bool IsAlive(fw::Frame& f, EntityRef hero);
  // The weapon stat block of a battle slot's player, or nullptr.
  static PlayerWeaponStat* StatsOf(fw::Frame& f, PlayerRef p);
  // A diagnostic line naming the entry's kind.
  static void Note(fw::Frame& f, const PlayerSkillData& e, std::string_view what);
  // The smallest whole number not below v, as a count; 0 for v <= 0.
  static int Repeats(FP v);
};

}  // namespace bc::sim

#pragma once

#include "data/tables/battle_enums.h"
#include "platform/sim_framework/ecs/frame.h"
#include "sim/statuses/status_data.h"

namespace bc::sim {

// Giving, asking about and ticking statuses on their holders.
struct StatusOps {
  // CharacterModel.AddCharacterStatus: a kind whose row forbids duplicates
  // refreshes the hero's entry from the same giver; otherwise a new entry
  // is appended and its kind's OnAdded runs. No row, no status.
  static void AddCharacterStatus(fw::Frame& f, EntityRef hero, FP id, FP turn, FP value, EntityRef shooter);
  // EnemyModel.AddEnemyStatus: a boss refuses a stun; otherwise every
  // giving appends an entry (no giver) and runs its kind's OnAdded.
  static void AddEnemyStatus(fw::Frame& f, EntityRef enemy, FP id, FP turn, FP value);
  // EnemyModel.IsContainStatus: whether some entry has the type's kind.
  static bool IsContainStatus(fw::Frame& f, EntityRef enemy, data::EStatusType type);
  // The UpdateTurnEnd of each status of the hero or enemy, from the last
  // entry to the first, passing over kinds without an asset.
  static void UpdateTurnEnd(fw::Frame& f, EntityRef holder);
  // The status list of a hero (CharacterModel) or else an enemy
  // (EnemyModel); a null list when the entity has neither.
  static List<StatusData> ListOf(fw::Frame& f, EntityRef holder);
};

}  // namespace bc::sim

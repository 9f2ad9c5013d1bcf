#pragma once

#include <cstdint>
#include <vector>

#include "platform/sim_framework/ecs/frame.h"
#include "sim/state/value_types.h"

namespace bc::sim {

// The static skill hub: raises a hook for a player by walking that player's
// skill entries in list order (the order they were added) and calling the
// hook of each entry's asset. The count is read again after every entry,
// so an entry a hook appends is reached by the same walk. Entries without
// an asset are passed over.
struct EventSystemContainer {
  // OnInitialize of every entry not yet initialised; each becomes initialised.
  static void AllAbility_OnInitialize(fw::Frame& f, PlayerRef player);
  // Slot 0's entries, then slot 1's; then every area's turn start.
  static void UpdateAll_EveryTurnStart(fw::Frame& f);
  static void UpdateAll_PlayerTurnStart(fw::Frame& f, PlayerRef player);
  // Slot 0, then slot 1; then each enemy's turn end with its statuses, then
  // every area's turn end.
  static void UpdateAll_EveryTurnEnd(fw::Frame& f);
  // The player's entries; then the statuses of both heroes in slot order.
  static void UpdateAll_PlayerTurnEnd(fw::Frame& f, PlayerRef player);
  // The player's entries; then every enemy, then every live projectile.
  static void UpdateAll_MoveSectionInit(fw::Frame& f, PlayerRef player);
  // No skill walk: every enemy, then every live projectile.
  static void UpdateAll_TimeOutSectionInit(fw::Frame& f, PlayerRef player);
  static void UpdateAll_EnemyHit(fw::Frame& f, PlayerRef player, const std::vector<EntityRef>& hitEnemyList);
  static void UpdateAll_NormalAttack(fw::Frame& f, PlayerRef player, const std::vector<EntityRef>& hitEnemyList,
                                     const std::vector<EntityRef>& hitProjectileList, const std::vector<EntityRef>& hitCharacterList);
  static void UpdateAll_EnemyDeath(fw::Frame& f, PlayerRef player, EntityRef enemyRef);
  static void UpdateAll_CriticalAttack(fw::Frame& f, PlayerRef player, EntityRef enemyRef);
  static void UpdateAll_DamagedEnemy(fw::Frame& f, PlayerRef player, EntityRef enemyRef);
  static void UpdateAll_CharacterMove(fw::Frame& f, PlayerRef player);
  static void UpdateAll_CharacterHit(fw::Frame& f, PlayerRef player, EntityRef attackEntityRef);
  static void Update_ProjectileHit(fw::Frame& f, PlayerRef player, std::int32_t targetProjectile, const std::vector<EntityRef>& hitEnemyList);
  static void Update_BlockAttack(fw::Frame& f, PlayerRef player);
  // The walk, then one PassiveSkillCount / ActiveSkillCount for the player.
  static void UpdateAll_PassiveSkill(fw::Frame& f, PlayerRef player);
  static void UpdateAll_PassiveSkillFail(fw::Frame& f, PlayerRef player);
  static void UpdateAll_ActiveSkill(fw::Frame& f, PlayerRef player);
};

}  // namespace bc::sim

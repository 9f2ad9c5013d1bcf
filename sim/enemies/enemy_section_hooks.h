#pragma once

#include <optional>
#include <vector>

#include "platform/sim_framework/ecs/frame.h"
#include "sim/state/value_types.h"

namespace bc::sim {

// The enemy side of what the turn sections and the skill hub ask, by
// entity: each forwards to the enemy's model or to its kind's hook. An
// entity without an EnemyModel counts as dead; an enemy whose kind asset
// is missing has no hook to run, so its skill walks are done at once.
struct EnemySectionHooks {
  static bool IsDead(fw::Frame& f, EntityRef e);
  static bool IsBoss(fw::Frame& f, EntityRef e);
  static bool IsSkillCasting(fw::Frame& f, EntityRef e);
  // The hit radius of a living enemy; nothing for a dead one or no enemy.
  static std::optional<FP> HitRadius(fw::Frame& f, EntityRef e);
  // Whether any entity has an EnemyModel of class Boss.
  static bool AnyBoss(fw::Frame& f);
  static void SetTarget(fw::Frame& f, EntityRef enemy, EntityRef hero);
  // Target = hero, and the health at the turn start remembered for the
  // boss teleport's "hurt this turn".
  static void RetargetAtTurnStart(fw::Frame& f, EntityRef enemy, EntityRef hero);

  static void UpdateEnemyStartTurnSectionInit(fw::Frame& f, EntityRef e);
  static bool Skill_EnemyStartTurn(fw::Frame& f, EntityRef e);
  static void UpdateEnemyBattleSectionInit(fw::Frame& f, EntityRef e);
  static bool Skill_EnemyBattle(fw::Frame& f, EntityRef e);
  static void Skill_AfterControlSection(fw::Frame& f, EntityRef e);
  static void UpdateTurnEnd(fw::Frame& f, EntityRef e);
  static void UpdateMoveSectionInit(fw::Frame& f, EntityRef e);
  static void UpdateTimeOutSectionInit(fw::Frame& f, EntityRef e);

  // A new enemy of an EnemyTable id in its default state at level 0, or
  // none (logged) without its row or template.
  static EntityRef CreateTableEnemy(fw::Frame& f, std::int32_t enemyId);
  static void DestroyAll(fw::Frame& f);
};

}  // namespace bc::sim

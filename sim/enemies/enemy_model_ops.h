#pragma once

#include "data/tables/battle_enums.h"
#include "data/tables/rows/enemy_rows.h"
#include "platform/sim_framework/ecs/frame.h"
#include "sim/enemies/enemy_model.h"
#include "sim/state/records.h"
#include "sim/state/state_enums.h"

namespace bc::sim {

// The operations of an enemy's EnemyModel; the kind-specific parts are
// forwarded to the enemy's kind asset (EnemyBase), and do nothing when the
// enemy has none.
struct EnemyModelOps {
  static void SetDefaultState(fw::Frame& f, EntityRef entity, const data::EnemyTable& row, int hpLevel, int atkLevel);
  static FP GetTotalEnemyStat(fw::Frame& f, const EnemyModel& m, ETotalStat key);
  static void AddEnemyStat(fw::Frame& f, EntityRef enemy, FP value, EStat key);
  static void StatUp(fw::Frame& f, EntityRef enemy);
  static void Heal_Value(fw::Frame& f, EntityRef enemy, FP amount);
  static void TakeDamage(fw::Frame& f, EntityRef enemy, DamageInfo info, PlayerRef player, EntityRef attacker);
  static void ContactAttack(fw::Frame& f, EntityRef enemy);
  static void DropExp(fw::Frame& f, EnemyModel& m);
  static void UpdateMoveEnemy(fw::Frame& f, EntityRef enemy);
  static void StopEnemy(EnemyModel& m) { m.IsCloseToCharacter = false; }
  static bool CheckCharacterInAttackRange(const EnemyModel& m, FPVector2 enemyPos, FPVector2 heroPos);
  static void CheckCloseToCharacter(fw::Frame& f, EntityRef enemy);
  // The death timer; true once the time since death passes DestroyAnimTime.
  static bool CheckEnemyDeath(fw::Frame& f, EnemyModel& m);
  static void EnemyDeath(fw::Frame& f, EntityRef enemy) { f.Destroy(enemy); }
  static void SetKnockBackInfo(fw::Frame& f, EntityRef enemy, FP value, FPVector2 centre);
  static void SetGrabInfo(fw::Frame& f, EntityRef enemy, FP value, FPVector2 centre);
  // The enemy's statuses, kept by the status rules: a new status of kind
  // id (a boss refuses a stun), and whether one of the type is held.
  static void AddEnemyStatus(fw::Frame& f, EntityRef enemy, FP id, FP turn, FP value);
  static bool IsContainStatus(fw::Frame& f, EntityRef enemy, data::EStatusType type);
};

}  // namespace bc::sim

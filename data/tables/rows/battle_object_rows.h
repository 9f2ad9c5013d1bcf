/*
 * Defines the row types for projectiles, areas, statuses and minions as plain data: the defaults
 * written here stand until the columns bound by a type's Describe are loaded, so a new field needs
 * both a member here and an Add in that list.
 */
#pragma once

#include "data/tables/column_enums.h"
#include "data/tables/rows/row_support.h"

namespace bc::data {

struct ProjectileTable : ITableData {
  EProjectileType ProjectileType = EProjectileType::Straight;
  bool IsPenerate = false;
  bool IsWallReflect = false;
  bool IsMoveInTurn = false;
  bool IsSplashAttack = false;
  float Damage = 0;
  float MoveSpeed = 0;
  float RemainTime = 0;
  float AttackCoolTime = 0;

  static void Describe(csv::MemberList<ProjectileTable>& m);
};

struct AoeTable : ITableData {
  std::int32_t Turn = 0;
  float ValueA = 0;
  float ValueB = 0;
  float ValueC = 0;
  float ValueD = 0;
  float ValueE = 0;
  float ValueF = 0;

  static void Describe(csv::MemberList<AoeTable>& m);
};

struct StatusTable : ITableData {
  std::string PoolId;
  bool IsDup = false;

  static void Describe(csv::MemberList<StatusTable>& m);
};

struct MinionTable : ITableData {
  bool IsTargeting = false;
  float DieAnimTime = 0;
  float MoveSpeed = 0;
  float Hp = 0;
  float Attack = 0;
  // Independent of MaxDistance: nothing in the row keeps the minimum below the maximum.
  float MinDistance = 0;
  float MaxDistance = 0;
  float ValueA = 0;
  float ValueB = 0;
  float ValueC = 0;
  float ValueD = 0;
  float ValueE = 0;
  float ValueF = 0;

  static void Describe(csv::MemberList<MinionTable>& m);
};

}  // namespace bc::data

/*
 * Splits enemy data over three row types, one for identity and looks, one for combat numbers and
 * one for skill numbers, each a plain struct filled through its own Describe list; none holds a
 * pointer to another, so a reader looks the rows up separately.
 */
#pragma once

#include "data/tables/column_enums.h"
#include "data/tables/rows/row_support.h"

namespace bc::data {

// One enemy kind.
struct EnemyTable : ITableData {
  std::string Title;
  EEnemyClass EnemyClass = EEnemyClass::Normal;
  std::string AttackEffectId;
  bool IsStageBoss = false;
  std::string IconName;
  float TimeValueA = 0;
  float TimeValueB = 0;
  float TimeValueC = 0;
  float TimeValueD = 0;
  float TimeValueE = 0;

  engine::SpriteHandle GetSprite() const;

  static void Describe(csv::MemberList<EnemyTable>& m);
};

struct EnemyStatTable : ITableData {
  float Hp = 0;
  float LevelPerHp = 0;
  float Attack = 0;
  float LevelPerAttack = 0;
  float MoveSpeed = 0;
  float AttackRange = 0;
  // Starts empty, unlike the zeroed numbers around it, so check the size before indexing.
  IntList EnemySkill;
  std::int32_t Exp = 0;

  static void Describe(csv::MemberList<EnemyStatTable>& m);
};

// The numbers of an enemy kind's skills.
struct EnemyValueTable : ITableData {
  float ValueA = 0;
  float ValueB = 0;
  float ValueC = 0;
  float ValueD = 0;
  float ValueE = 0;
  float ValueF = 0;
  float ValueG = 0;
  float ValueH = 0;
  float ValueI = 0;
  float ValueJ = 0;
  float ValueK = 0;
  float ValueL = 0;

  static void Describe(csv::MemberList<EnemyValueTable>& m);
};

}  // namespace bc::data

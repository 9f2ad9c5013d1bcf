/*
 * Declares the row types for modes, stage waves, boss waves and spawn patterns as plain structs
 * over ITableData. The static Describe of a struct pairs column headers with member pointers for
 * the CSV binding. A field therefore needs both its declaration here and an entry in Describe, or
 * it keeps its default.
 */
#pragma once

#include "data/tables/column_enums.h"
#include "data/tables/rows/row_support.h"

namespace bc::data {

// One game mode.
struct ModeTable : ITableData {
  std::string ModeName;
  std::int32_t MaxStage = 0;
  std::string IconName;
  std::int32_t StatUpTurnCount = 0;
  std::int32_t QuickSearchCount = 0;
  float QuickSearchAfterDelay = 0;
  float HpValue = 0;
  float AttackValue = 0;
  std::int32_t UseItemId = 0;
  std::int32_t UseItemValue = 0;
  std::int32_t MatchWaitingTime = 0;
  float AbilitySelectMaxTime = 0;
  float TurnMaxTime = 0;
  float TurnMinTime = 0;
  float PeneltyDamageAmount = 0;
  float PenaltyStartCount = 0;
  float PenaltyTime = 0;
  std::int32_t MinimalUserCount = 0;
  IntList ItemId;
  IntList ItemValue;

  // Looks IconName up in atlas::kOutGame on every call; the row itself keeps no sprite.
  engine::SpriteHandle GetSprite() const;

  static void Describe(csv::MemberList<ModeTable>& m);
};

// One wave of one mode.
struct StageTable : ITableData {
  std::int32_t WaveIndex = 0;
  std::int32_t GroupIdx = 0;
  // The entries are not typed as EPatternType, unlike the single value in SpawnPatternTable.
  IntList PatternTypes;
  std::int32_t PatternCount = 0;
  std::int32_t PatternHpLevel = 0;
  std::int32_t PatternAtkLevel = 0;
  IntList EnemyIds;
  IntList EnemyCounts;
  IntList EnemyHpLevel;
  IntList EnemyAtkLevel;

  static void Describe(csv::MemberList<StageTable>& m);
};

// One boss spawn of a boss stage.
struct BossWaveTable : ITableData {
  std::int32_t GroupIdx = 0;
  std::int32_t WaveIndex = 0;
  std::int32_t SpawnIndex = 0;
  std::int32_t HpBaseLevel = 0;
  std::int32_t HpAddLevel = 0;
  std::int32_t AtkBaseLevel = 0;
  std::int32_t AtkAddLevel = 0;
  IntList PatternTypes;
  std::int32_t PatternCount = 0;

  static void Describe(csv::MemberList<BossWaveTable>& m);
};

struct SpawnPatternTable : ITableData {
  // A row for which this column is not bound stays Single.
  EPatternType PatternType = EPatternType::Single;

  static void Describe(csv::MemberList<SpawnPatternTable>& m);
};

}  // namespace bc::data

#pragma once

#include "data/tables/rows/row_support.h"

namespace bc::data {

struct QuestTable : ITableData {
  std::int32_t GroupId = 0;
  std::int32_t QuestType = 0;
  std::string Title;
  std::int32_t WeaponId = 0;
  std::int32_t ModeId = 0;
  std::int32_t QuestClass = 0;
  std::int32_t QuestGoal = 0;
  float QuestMinusValue = 0;
  float QuestMultValue = 0;
  std::int32_t QuestMaxLevel = 0;
  IntList RewardItemId;
  IntList RewardItemValue;

  // The goal at `level` for value index 0 (read from the current tables);
  // 0 for any other index, a level below 1 or a missing row.
  float GetTableValue(std::int32_t level, std::int32_t index) const;
  std::string GetTitle(std::int32_t level) const;

  static void Describe(csv::MemberList<QuestTable>& m);
};

// The goal formula on given numbers: the sum over i = 1..level of
// round-half-even(float((i - minus) * mult) + goal).
float QuestGoalAt(std::int32_t goal, float minus, float mult, std::int32_t level);

struct QuestGroupTable : ITableData {
  bool IsReset = false;
  std::int32_t ResetPeriod = 0;
  std::int32_t ResetTime = 0;
  std::int32_t WeaponId = 0;

  static void Describe(csv::MemberList<QuestGroupTable>& m);
};

struct WaveClearRewardTable : ITableData {
  std::int32_t ModeId = 0;
  std::int32_t Index = 0;
  std::int32_t Wave = 0;
  IntList ItemId;
  IntList ItemValue;

  static void Describe(csv::MemberList<WaveClearRewardTable>& m);
};

struct WeaponMasteryTable : ITableData {
  std::int32_t Index = 0;
  std::int32_t MasteryValue = 0;
  IntList ItemId;
  IntList ItemValue;

  static void Describe(csv::MemberList<WeaponMasteryTable>& m);
};

struct WeaponUpgradeTable : ITableData {
  std::int32_t WeaponId = 0;
  std::int32_t Level = 0;
  bool UnLock = false;
  bool MaxLevel = false;
  IntList ItemId;
  IntList ItemCount;

  static void Describe(csv::MemberList<WeaponUpgradeTable>& m);
};

}  // namespace bc::data

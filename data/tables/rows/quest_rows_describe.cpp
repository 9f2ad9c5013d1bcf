// Column lists of the rows: binding is by header name, so this order is
// the declaration order only.
#include "data/csv/member_column.h"
#include "data/tables/rows/quest_rows.h"

namespace bc::data {

// QuestGoal, QuestMinusValue and QuestMultValue feed QuestGoalAt. With the last two at their
// default of 0, each level adds QuestGoal once: a goal of 5 at level 3 gives 15.
void QuestTable::Describe(csv::MemberList<QuestTable>& m) {
  DescribeTableData(m);
  m
      .Add("GroupId", &QuestTable::GroupId)
      .Add("QuestType", &QuestTable::QuestType)
      .Add("Title", &QuestTable::Title)
      .Add("WeaponId", &QuestTable::WeaponId)
      .Add("ModeId", &QuestTable::ModeId)
      .Add("QuestClass", &QuestTable::QuestClass)
      .Add("QuestGoal", &QuestTable::QuestGoal)
      .Add("QuestMinusValue", &QuestTable::QuestMinusValue)
      .Add("QuestMultValue", &QuestTable::QuestMultValue)
      .Add("QuestMaxLevel", &QuestTable::QuestMaxLevel)
      .Add("RewardItemId", &QuestTable::RewardItemId)
      .Add("RewardItemValue", &QuestTable::RewardItemValue);
}

// WeaponId is a single number here, as in QuestTable, and starts at 0, so a 0 in the data cannot
// be told from a column that was not written.
void QuestGroupTable::Describe(csv::MemberList<QuestGroupTable>& m) {
  DescribeTableData(m);
  m
      .Add("IsReset", &QuestGroupTable::IsReset)
      .Add("ResetPeriod", &QuestGroupTable::ResetPeriod)
      .Add("ResetTime", &QuestGroupTable::ResetTime)
      .Add("WeaponId", &QuestGroupTable::WeaponId);
}

// The reward lists are headed ItemId and ItemValue here, but RewardItemId and RewardItemValue in
// QuestTable. Copying lines between the two lists needs the strings changed as well as the row
// type.
void WaveClearRewardTable::Describe(csv::MemberList<WaveClearRewardTable>& m) {
  DescribeTableData(m);
  m
      .Add("ModeId", &WaveClearRewardTable::ModeId)
      .Add("Index", &WaveClearRewardTable::Index)
      .Add("Wave", &WaveClearRewardTable::Wave)
      .Add("ItemId", &WaveClearRewardTable::ItemId)
      .Add("ItemValue", &WaveClearRewardTable::ItemValue);
}

// Index is a column of its own and is not counted from the row's place in the table, so moving a
// row does not renumber it.
void WeaponMasteryTable::Describe(csv::MemberList<WeaponMasteryTable>& m) {
  DescribeTableData(m);
  m
      .Add("Index", &WeaponMasteryTable::Index)
      .Add("MasteryValue", &WeaponMasteryTable::MasteryValue)
      .Add("ItemId", &WeaponMasteryTable::ItemId)
      .Add("ItemValue", &WeaponMasteryTable::ItemValue);
}

// The second list is headed ItemCount, not ItemValue as in WeaponMasteryTable, and "UnLock" has a
// capital L inside. MaxLevel is a flag beside the number in Level, not a highest level.
void WeaponUpgradeTable::Describe(csv::MemberList<WeaponUpgradeTable>& m) {
  DescribeTableData(m);
  m
      .Add("WeaponId", &WeaponUpgradeTable::WeaponId)
      .Add("Level", &WeaponUpgradeTable::Level)
      .Add("UnLock", &WeaponUpgradeTable::UnLock)
      .Add("MaxLevel", &WeaponUpgradeTable::MaxLevel)
      .Add("ItemId", &WeaponUpgradeTable::ItemId)
      .Add("ItemCount", &WeaponUpgradeTable::ItemCount);
}

}  // namespace bc::data

// Column lists of the rows: binding is by header name, so this order is
// the declaration order only.
#include "data/csv/member_column.h"
#include "data/tables/rows/stage_rows.h"

namespace bc::data {

// The string is what gets matched to the header, so renaming a member leaves the binding alone,
// while altering a string, PeneltyDamageAmount included, makes it ask for another column.
void ModeTable::Describe(csv::MemberList<ModeTable>& m) {
  // The ITableData part is left to this shared helper; the chain below names only members that
  // ModeTable declares itself.
  DescribeTableData(m);
  // The member pointer carries the field's type, so the same Add call serves strings, integers,
  // floats and IntList members.
  m
      .Add("ModeName", &ModeTable::ModeName)
      .Add("MaxStage", &ModeTable::MaxStage)
      .Add("IconName", &ModeTable::IconName)
      .Add("StatUpTurnCount", &ModeTable::StatUpTurnCount)
      .Add("QuickSearchCount", &ModeTable::QuickSearchCount)
      .Add("QuickSearchAfterDelay", &ModeTable::QuickSearchAfterDelay)
      .Add("HpValue", &ModeTable::HpValue)
      .Add("AttackValue", &ModeTable::AttackValue)
      .Add("UseItemId", &ModeTable::UseItemId)
      .Add("UseItemValue", &ModeTable::UseItemValue)
      .Add("MatchWaitingTime", &ModeTable::MatchWaitingTime)
      .Add("AbilitySelectMaxTime", &ModeTable::AbilitySelectMaxTime)
      .Add("TurnMaxTime", &ModeTable::TurnMaxTime)
      .Add("TurnMinTime", &ModeTable::TurnMinTime)
      .Add("PeneltyDamageAmount", &ModeTable::PeneltyDamageAmount)
      .Add("PenaltyStartCount", &ModeTable::PenaltyStartCount)
      .Add("PenaltyTime", &ModeTable::PenaltyTime)
      .Add("MinimalUserCount", &ModeTable::MinimalUserCount)
      .Add("ItemId", &ModeTable::ItemId)
      .Add("ItemValue", &ModeTable::ItemValue);
}

// PatternHpLevel and PatternAtkLevel are single integers for the row, while EnemyHpLevel and
// EnemyAtkLevel are lists, so the similar names are not interchangeable here.
void StageTable::Describe(csv::MemberList<StageTable>& m) {
  DescribeTableData(m);
  m
      .Add("WaveIndex", &StageTable::WaveIndex)
      .Add("GroupIdx", &StageTable::GroupIdx)
      .Add("PatternTypes", &StageTable::PatternTypes)
      .Add("PatternCount", &StageTable::PatternCount)
      .Add("PatternHpLevel", &StageTable::PatternHpLevel)
      .Add("PatternAtkLevel", &StageTable::PatternAtkLevel)
      .Add("EnemyIds", &StageTable::EnemyIds)
      .Add("EnemyCounts", &StageTable::EnemyCounts)
      .Add("EnemyHpLevel", &StageTable::EnemyHpLevel)
      .Add("EnemyAtkLevel", &StageTable::EnemyAtkLevel);
}

// Several headers, such as GroupIdx and WaveIndex, also occur in StageTable, but a pointer to a
// StageTable member cannot fill a BossWaveTable, so the chain is written out again.
void BossWaveTable::Describe(csv::MemberList<BossWaveTable>& m) {
  DescribeTableData(m);
  m
      .Add("GroupIdx", &BossWaveTable::GroupIdx)
      .Add("WaveIndex", &BossWaveTable::WaveIndex)
      .Add("SpawnIndex", &BossWaveTable::SpawnIndex)
      .Add("HpBaseLevel", &BossWaveTable::HpBaseLevel)
      .Add("HpAddLevel", &BossWaveTable::HpAddLevel)
      .Add("AtkBaseLevel", &BossWaveTable::AtkBaseLevel)
      .Add("AtkAddLevel", &BossWaveTable::AtkAddLevel)
      .Add("PatternTypes", &BossWaveTable::PatternTypes)
      .Add("PatternCount", &BossWaveTable::PatternCount);
}

// The one column of its own is an enum member, so Add has to handle EPatternType as well as the
// plain types above.
void SpawnPatternTable::Describe(csv::MemberList<SpawnPatternTable>& m) {
  DescribeTableData(m);
  m
      .Add("PatternType", &SpawnPatternTable::PatternType);
}

}  // namespace bc::data

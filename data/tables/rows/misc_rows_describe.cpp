// Column lists of the rows: binding is by header name, so this order is
// the declaration order only.
#include "data/csv/member_column.h"
#include "data/tables/rows/misc_rows.h"

namespace bc::data {

// MessageIds is a list and RewindMessageId a single string, so the two need different checks for a
// missing message.
void TutorialTable::Describe(csv::MemberList<TutorialTable>& m) {
  DescribeTableData(m);
  m
      .Add("TutorialType", &TutorialTable::TutorialType)
      .Add("TutorialStep", &TutorialTable::TutorialStep)
      .Add("MessageIds", &TutorialTable::MessageIds)
      .Add("RewindMessageId", &TutorialTable::RewindMessageId);
}

// There is a TutorialType but no step column, so a reward row cannot name a single step of a
// tutorial.
void TutorialRewardTable::Describe(csv::MemberList<TutorialRewardTable>& m) {
  DescribeTableData(m);
  m
      .Add("TutorialType", &TutorialRewardTable::TutorialType)
      .Add("RewardItemId", &TutorialRewardTable::RewardItemId)
      .Add("RewardItemValue", &TutorialRewardTable::RewardItemValue);
}

// The flag and the time are bound independently: DelayTime may hold a number while IsSoundDelay is
// false.
void SoundTable::Describe(csv::MemberList<SoundTable>& m) {
  DescribeTableData(m);
  m
      .Add("MixerGroup", &SoundTable::MixerGroup)
      .Add("IsSoundDelay", &SoundTable::IsSoundDelay)
      .Add("DelayTime", &SoundTable::DelayTime);
}

// A member added to this row later stays at its default until it gets an Add here.
void RedDotTable::Describe(csv::MemberList<RedDotTable>& m) {
  DescribeTableData(m);
}

// The list is typed by the row, so the base columns are described again here and not shared with
// RedDotTable.
void TriggerTable::Describe(csv::MemberList<TriggerTable>& m) {
  DescribeTableData(m);
}

}  // namespace bc::data

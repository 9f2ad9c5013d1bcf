// Column lists of the rows: binding is by header name, so this order is
// the declaration order only.
#include "data/csv/member_column.h"
#include "data/tables/rows/ability_rows.h"

namespace bc::data {

// Each Add pairs a header string with a pointer to member, and only this text ties the two:
// renaming a member leaves the bound header as it was, while changing a string binds another
// column. A member left out of the chain is not bound by it and keeps its default.
void AbilityTable::Describe(csv::MemberList<AbilityTable>& m) {
  // Members inherited from ITableData are not in the chain below and are left to this call. Among
  // them is the Id by which GetTableValue finds the value row.
  DescribeTableData(m);
  m
      .Add("Title", &AbilityTable::Title)
      .Add("Desc", &AbilityTable::Desc)
      .Add("AlertMessage", &AbilityTable::AlertMessage)
      .Add("ColorCode", &AbilityTable::ColorCode)
      .Add("Grade", &AbilityTable::Grade)
      .Add("PlayerSkillType", &AbilityTable::PlayerSkillType)
      .Add("AbilityClass", &AbilityTable::AbilityClass)
      .Add("WeaponId", &AbilityTable::WeaponId)
      .Add("Level", &AbilityTable::Level)
      .Add("UType", &AbilityTable::UType)
      .Add("NeedAbilityId", &AbilityTable::NeedAbilityId)
      .Add("NextAbilityId", &AbilityTable::NextAbilityId)
      .Add("TotalTime", &AbilityTable::TotalTime)
      .Add("PointTime", &AbilityTable::PointTime)
      .Add("TargetId", &AbilityTable::TargetId)
      .Add("ImageName", &AbilityTable::ImageName);
}

// These are the members ValueAt hands out for index 0 to 7. A further value needs a member, an Add
// here and a case there before a placeholder can reach it.
void AbilityValueTable::Describe(csv::MemberList<AbilityValueTable>& m) {
  DescribeTableData(m);
  m
      .Add("ConditionValue", &AbilityValueTable::ConditionValue)
      .Add("ValueA", &AbilityValueTable::ValueA)
      .Add("ValueB", &AbilityValueTable::ValueB)
      .Add("ValueC", &AbilityValueTable::ValueC)
      .Add("ValueD", &AbilityValueTable::ValueD)
      .Add("ValueE", &AbilityValueTable::ValueE)
      .Add("ValueF", &AbilityValueTable::ValueF)
      .Add("ValueG", &AbilityValueTable::ValueG);
}

// The rows are read by position, so the order of rows carries meaning even though the order of
// columns does not. Until a column is written, LevelUpEvent is Ability and the two numbers are 0.
void CharacterExpTable::Describe(csv::MemberList<CharacterExpTable>& m) {
  DescribeTableData(m);
  m
      .Add("MaxExp", &CharacterExpTable::MaxExp)
      .Add("LevelUpEvent", &CharacterExpTable::LevelUpEvent)
      .Add("SkillUpgradeLevel", &CharacterExpTable::SkillUpgradeLevel);
}

}  // namespace bc::data

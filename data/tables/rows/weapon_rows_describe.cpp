// Column lists of the rows: binding is by header name, so this order is
// the declaration order only.
#include "data/csv/member_column.h"
#include "data/tables/rows/weapon_rows.h"

namespace bc::data {

// The image columns are all strings, so swapping two member pointers would still compile and show
// the wrong picture. ImageName is looked up in atlas kOutGame, HideImageName in kCharacter, and
// the three names starting with UI in kUi.
void WeaponTable::Describe(csv::MemberList<WeaponTable>& m) {
  DescribeTableData(m);
  // PreviewName holds only the part after "Prefab/Character/", which GetPreviewObject puts in
  // front: a cell "Foo" leads to "Prefab/Character/Foo".
  m
      .Add("MasteryItemId", &WeaponTable::MasteryItemId)
      .Add("PieceItemId", &WeaponTable::PieceItemId)
      .Add("Title", &WeaponTable::Title)
      .Add("Class", &WeaponTable::Class)
      .Add("ClassDesc", &WeaponTable::ClassDesc)
      .Add("ActiveSkill", &WeaponTable::ActiveSkill)
      .Add("PassiveAbility", &WeaponTable::PassiveAbility)
      .Add("UpgradeAbility_A", &WeaponTable::UpgradeAbility_A)
      .Add("Title_A", &WeaponTable::Title_A)
      .Add("UpgradeAbility_B", &WeaponTable::UpgradeAbility_B)
      .Add("Title_B", &WeaponTable::Title_B)
      .Add("RangePoolId", &WeaponTable::RangePoolId)
      .Add("PreviewName", &WeaponTable::PreviewName)
      .Add("AnimatorName", &WeaponTable::AnimatorName)
      .Add("ImageName", &WeaponTable::ImageName)
      .Add("HideImageName", &WeaponTable::HideImageName)
      .Add("UIImageName", &WeaponTable::UIImageName)
      .Add("UIImageWhiteName", &WeaponTable::UIImageWhiteName)
      .Add("UICharacterImageName", &WeaponTable::UICharacterImageName)
      .Add("CameraAttackName", &WeaponTable::CameraAttackName)
      .Add("CameraBigAttackName", &WeaponTable::CameraBigAttackName)
      .Add("AttackEffect", &WeaponTable::AttackEffect);
}

// WeaponId and Level are ordinary columns, not the row's key. TableLoader::GetTable searches by Id
// or StringId, so it does not find a row from a weapon and level pair.
void WeaponStatTable::Describe(csv::MemberList<WeaponStatTable>& m) {
  DescribeTableData(m);
  // Apart from WeaponId, Level and RangeLevel these members are floats, so the compiler cannot
  // notice a header paired with the wrong one.
  m
      .Add("WeaponId", &WeaponStatTable::WeaponId)
      .Add("Level", &WeaponStatTable::Level)
      .Add("Hp", &WeaponStatTable::Hp)
      .Add("MaxMana", &WeaponStatTable::MaxMana)
      .Add("MoveMana", &WeaponStatTable::MoveMana)
      .Add("Attack", &WeaponStatTable::Attack)
      .Add("MoveSpeed", &WeaponStatTable::MoveSpeed)
      .Add("AttackAngle", &WeaponStatTable::AttackAngle)
      .Add("RangeLevel", &WeaponStatTable::RangeLevel)
      .Add("MinDistance", &WeaponStatTable::MinDistance)
      .Add("MaxDistance", &WeaponStatTable::MaxDistance)
      .Add("AttackRange", &WeaponStatTable::AttackRange)
      .Add("BaseAttackRange", &WeaponStatTable::BaseAttackRange)
      .Add("DefaultCriticalRate", &WeaponStatTable::DefaultCriticalRate)
      .Add("DefaultCriticalDamage", &WeaponStatTable::DefaultCriticalDamage);
}

// Desc is bound as raw text; GetDesc fills in the numbers later, and they come from
// WeaponSkillValueTable rather than from a column listed here.
void WeaponSkillTable::Describe(csv::MemberList<WeaponSkillTable>& m) {
  // Id is not declared in WeaponSkillTable but inherited, which is why the chain lacks it although
  // GetTableValue depends on it.
  DescribeTableData(m);
  m
      .Add("Title", &WeaponSkillTable::Title)
      .Add("Desc", &WeaponSkillTable::Desc)
      .Add("WeaponId", &WeaponSkillTable::WeaponId)
      .Add("TotalTime", &WeaponSkillTable::TotalTime)
      .Add("PointTime", &WeaponSkillTable::PointTime)
      .Add("IsMoveSkill", &WeaponSkillTable::IsMoveSkill)
      .Add("IsIgnoreDamage", &WeaponSkillTable::IsIgnoreDamage)
      .Add("ImageName", &WeaponSkillTable::ImageName);
}

// The pairing here and the switch in ValueAt together decide what an index means. Index 2 reads
// ValueB, so binding header "ValueC" to that member would put the wrong number into skill
// descriptions without any error.
void WeaponSkillValueTable::Describe(csv::MemberList<WeaponSkillValueTable>& m) {
  DescribeTableData(m);
  // ConditionValue is bound as an integer and becomes a float only in ValueAt.
  m
      .Add("ConditionValue", &WeaponSkillValueTable::ConditionValue)
      .Add("ValueA", &WeaponSkillValueTable::ValueA)
      .Add("ValueB", &WeaponSkillValueTable::ValueB)
      .Add("ValueC", &WeaponSkillValueTable::ValueC)
      .Add("ValueD", &WeaponSkillValueTable::ValueD)
      .Add("ValueE", &WeaponSkillValueTable::ValueE)
      .Add("ValueF", &WeaponSkillValueTable::ValueF)
      .Add("ValueG", &WeaponSkillValueTable::ValueG)
      .Add("ValueH", &WeaponSkillValueTable::ValueH)
      .Add("ValueI", &WeaponSkillValueTable::ValueI)
      .Add("ValueJ", &WeaponSkillValueTable::ValueJ);
}

}  // namespace bc::data

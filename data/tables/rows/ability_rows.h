#pragma once

#include "data/tables/column_enums.h"
#include "data/tables/rows/row_support.h"

namespace bc::data {

// One ability, weapon passive or skill-tree upgrade.
struct AbilityTable : ITableData {
  std::string Title;
  std::string Desc;
  std::string AlertMessage;
  std::string ColorCode;
  EAbilityGrade Grade = EAbilityGrade::None;
  EPlayerSkillType PlayerSkillType = EPlayerSkillType::None;
  EAbilityClass AbilityClass = EAbilityClass::None;
  std::int32_t WeaponId = 0;
  std::int32_t Level = 0;
  std::int32_t UType = 0;
  std::string NeedAbilityId;
  std::string NextAbilityId;
  float TotalTime = 0;
  float PointTime = 0;
  std::string TargetId;
  std::string ImageName;

  engine::SpriteHandle GetSprite() const;
  // The class icon; none for the class None.
  engine::SpriteHandle GetAbilityTypeSprite() const;
  // 0 ConditionValue, 1 to 7 ValueA to ValueG of the value row with this Id;
  // 0 for any other index or without a value row.
  float GetTableValue(std::int32_t index) const;
  std::string GetDesc() const;
  std::string GetAlertMessage() const;

  static void Describe(csv::MemberList<AbilityTable>& m);
};

// The numbers of the ability with the same Id.
struct AbilityValueTable : ITableData {
  std::int32_t ConditionValue = 0;
  float ValueA = 0;
  float ValueB = 0;
  float ValueC = 0;
  float ValueD = 0;
  float ValueE = 0;
  float ValueF = 0;
  float ValueG = 0;

  float ValueAt(std::int32_t index) const;

  static void Describe(csv::MemberList<AbilityValueTable>& m);
};

// One character level within a battle, read by position.
struct CharacterExpTable : ITableData {
  std::int32_t MaxExp = 0;
  ELevelUpEventType LevelUpEvent = ELevelUpEventType::Ability;
  std::int32_t SkillUpgradeLevel = 0;

  static void Describe(csv::MemberList<CharacterExpTable>& m);
};

}  // namespace bc::data

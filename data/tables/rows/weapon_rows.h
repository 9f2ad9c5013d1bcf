#pragma once

#include <optional>

#include "data/tables/rows/row_support.h"
#include "platform/core/json.h"

namespace bc::data {

// One weapon (hero).
struct WeaponTable : ITableData {
  std::int32_t MasteryItemId = 0;
  std::int32_t PieceItemId = 0;
  std::string Title;
  std::string Class;
  std::string ClassDesc;
  std::int32_t ActiveSkill = 0;
  std::int32_t PassiveAbility = 0;
  IntList UpgradeAbility_A;
  std::string Title_A;
  IntList UpgradeAbility_B;
  std::string Title_B;
  std::string RangePoolId;
  std::string PreviewName;
  std::string AnimatorName;
  std::string ImageName;
  std::string HideImageName;
  std::string UIImageName;
  std::string UIImageWhiteName;
  std::string UICharacterImageName;
  std::string CameraAttackName;
  std::string CameraBigAttackName;
  std::string AttackEffect;

  engine::SpriteHandle GetSprite() const;
  engine::SpriteHandle GetUISprite() const;
  engine::SpriteHandle GetUIWhiteSprite() const;
  engine::SpriteHandle GetHideSprite() const;
  engine::SpriteHandle GetCharacterSprite() const;
  // The object template at "Prefab/Character/" + PreviewName, or none.
  std::optional<core::Json> GetPreviewObject() const;

  static void Describe(csv::MemberList<WeaponTable>& m);
};

// The stats of one weapon at one weapon level.
struct WeaponStatTable : ITableData {
  std::int32_t WeaponId = 0;
  std::int32_t Level = 0;
  float Hp = 0;
  float MaxMana = 0;
  float MoveMana = 0;
  float Attack = 0;
  float MoveSpeed = 0;
  float AttackAngle = 0;
  std::int32_t RangeLevel = 0;
  float MinDistance = 0;
  float MaxDistance = 0;
  float AttackRange = 0;
  float BaseAttackRange = 0;
  float DefaultCriticalRate = 0;
  float DefaultCriticalDamage = 0;

  static void Describe(csv::MemberList<WeaponStatTable>& m);
};

// A weapon's active skill.
struct WeaponSkillTable : ITableData {
  std::string Title;
  std::string Desc;
  std::int32_t WeaponId = 0;
  float TotalTime = 0;
  float PointTime = 0;
  bool IsMoveSkill = false;
  bool IsIgnoreDamage = false;
  std::string ImageName;

  engine::SpriteHandle GetSprite() const;
  // 0 ConditionValue, 1 to 10 ValueA to ValueJ of the value row with this Id;
  // 0 for any other index or without a value row.
  float GetTableValue(std::int32_t index) const;
  std::string GetDesc() const;

  static void Describe(csv::MemberList<WeaponSkillTable>& m);
};

// The numbers of the weapon skill with the same Id.
struct WeaponSkillValueTable : ITableData {
  std::int32_t ConditionValue = 0;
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

  float ValueAt(std::int32_t index) const;

  static void Describe(csv::MemberList<WeaponSkillValueTable>& m);
};

}  // namespace bc::data

/*
 * Defines enumerations for table columns from lists of name and number pairs, expanded by
 * BC_NAMED_ENUM. Zero does not mean the same thing throughout: the grade, skill type and ability
 * class lists reserve it for None, but in the others it is a real value, such as Normal, Straight
 * or Single. A zero byte there cannot be told from a deliberate choice.
 */
#pragma once

#include <cstdint>

#include "platform/core/enum_names.h"

// Enumerations used as column types of the data tables. Their values are
// stored in the data files and never change.
namespace bc::data {

#define BC_E_ABILITY_GRADE(X) X(None, 0) X(Bronze, 1) X(Gold, 2) X(Platinum, 3)
// One byte leaves room for numbers up to 255, so a new entry needs an unused number in that range.
BC_NAMED_ENUM(EAbilityGrade, std::uint8_t, BC_E_ABILITY_GRADE)
#undef BC_E_ABILITY_GRADE

#define BC_E_PLAYER_SKILL_TYPE(X) X(None, 0) X(Ability, 1) X(Passive, 2) X(Active, 3) X(Upgrade, 4)
BC_NAMED_ENUM(EPlayerSkillType, std::uint8_t, BC_E_PLAYER_SKILL_TYPE)
#undef BC_E_PLAYER_SKILL_TYPE

#define BC_E_ABILITY_CLASS(X) X(None, 0) X(Attack, 1) X(Defense, 2) X(Utility, 3)
BC_NAMED_ENUM(EAbilityClass, std::uint8_t, BC_E_ABILITY_CLASS)
#undef BC_E_ABILITY_CLASS

#define BC_E_LEVEL_UP_EVENT_TYPE(X) X(Ability, 0) X(Upgrade, 1)
BC_NAMED_ENUM(ELevelUpEventType, std::uint8_t, BC_E_LEVEL_UP_EVENT_TYPE)
#undef BC_E_LEVEL_UP_EVENT_TYPE

#define BC_E_ENEMY_CLASS(X) X(Normal, 0) X(Elite, 1) X(Boss, 2)
BC_NAMED_ENUM(EEnemyClass, std::uint8_t, BC_E_ENEMY_CLASS)
#undef BC_E_ENEMY_CLASS

#define BC_E_PROJECTILE_TYPE(X) \
  X(Straight, 0) X(Homming, 1) X(Flooring, 2) X(Straight_NonRotate, 3) X(Curve, 4)
BC_NAMED_ENUM(EProjectileType, std::uint8_t, BC_E_PROJECTILE_TYPE)
#undef BC_E_PROJECTILE_TYPE

#define BC_E_PATTERN_TYPE(X) X(Single, 0) X(Multi, 1) X(Random, 2)
BC_NAMED_ENUM(EPatternType, std::uint8_t, BC_E_PATTERN_TYPE)
#undef BC_E_PATTERN_TYPE

}  // namespace bc::data

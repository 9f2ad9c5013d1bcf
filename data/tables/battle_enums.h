/*
 * Defines the battle state's enumerations from lists of name and number pairs, with one
 * BC_NAMED_ENUM expansion per list. The numbers are written out, so reordering a list changes no
 * stored value, while renumbering an entry does.
 */
#pragma once

#include <cstdint>

#include "platform/core/enum_names.h"

// Enumerations of the battle state; one byte each, as stored in the frame.
namespace bc::data {

// Idle is 0, so a zeroed state byte reads as an idle character.
#define BC_E_CHARACTER_STATE(X) X(Idle, 0) X(Move, 1) X(Attack, 2) X(Death, 3)
// The list macro must still be defined here, where it is expanded; undefining it afterwards keeps
// its name out of the including files.
BC_NAMED_ENUM(ECharacterState, std::uint8_t, BC_E_CHARACTER_STATE)
#undef BC_E_CHARACTER_STATE

#define BC_E_ABILITY_CONDITION(X)                                                                 \
  X(None, 0) X(Consumable, 1) X(TurnStart, 2) X(TurnEnd, 3) X(EnemyDeath, 4) X(EnemyHit, 5)       \
  X(CharacterMove, 6) X(CharacterHit, 7) X(CharacterAttack, 8) X(CheckPassiveSkill, 9)            \
  X(CheckActiveSkill, 10)
BC_NAMED_ENUM(EAbilityCondition, std::uint8_t, BC_E_ABILITY_CONDITION)
#undef BC_E_ABILITY_CONDITION

#define BC_E_PATTERN_CLASS(X) X(Enemy, 0) X(Projectile, 1) X(Unique, 2) X(Item, 3)
BC_NAMED_ENUM(EPatternClass, std::uint8_t, BC_E_PATTERN_CLASS)
#undef BC_E_PATTERN_CLASS

#define BC_E_STATUS_TYPE(X) X(None, 0) X(Stun, 1) X(Slow, 2) X(Weak, 3) X(TurnHeal, 4)
BC_NAMED_ENUM(EStatusType, std::uint8_t, BC_E_STATUS_TYPE)
#undef BC_E_STATUS_TYPE

#define BC_E_SPAWN_ENTITY_TYPE(X) X(None, 0) X(Brush_Passive_, 1)
BC_NAMED_ENUM(ESpawnEntityType, std::uint8_t, BC_E_SPAWN_ENTITY_TYPE)
#undef BC_E_SPAWN_ENTITY_TYPE

}  // namespace bc::data

/*
 * Defines the small closed sets of values that the battle rules switch on: turn sections, unit and
 * result kinds, stats, query masks. Each set is a list macro of name and number pairs, handed to
 * BC_NAMED_ENUM with the enum's name and storage type and undefined right after, so no list macro
 * outlives its enum. EStat and ETotalStat share names but not numbers: Attack is 8 in the first
 * and 0 in the second, so a value of one must never be cast to the other.
 */
#pragma once

#include <cstdint>

#include "platform/core/enum_names.h"

// Enumerations stored in the battle state and shared with the views; the
// values are fixed.
namespace bc::sim {

// The numbers have a gap: 0 to 14 are the regular sections, 100 to 103 the tutorial ones, and 15
// to 99 have no name. Code must therefore not loop from the first to the last value or size an
// array by the number of names. A new section takes an unused number and leaves the existing ones
// alone, since stored values would otherwise change their meaning. Every line of the list but the
// last must end in its backslash, or the macro is cut short there.
#define BC_E_GAME_TURN_SECTION(X)                                                                          \
  X(None, 0) X(GameStartSection, 1) X(SpawnSection, 2) X(StartTurnSection, 3) X(EnemyStartTurnSection, 4) \
  X(BeforeMoveSection, 5) X(ControlSection, 6) X(MoveSection, 7) X(BattleSection, 8)                      \
  X(EnemyBattleSection, 9) X(LevelUpSection, 10) X(SelectAbilitySection, 11) X(EndTurnSection, 12)        \
  X(TimeOutSection, 13) X(ResultSection, 14) X(MoveTutorialSection, 100) X(AttackTutorialSection, 101)    \
  X(SkillTutorialSection, 102) X(EndTutorialSection, 103)
// One byte holds 0 to 255, so the highest section, 103, fits with room to spare. Changing the
// storage type changes the size of the enum, and with it the layout of any record that stores one.
// The list macro has to stay defined until this line has expanded it, which is why the #undef
// comes after.
BC_NAMED_ENUM(EGameTurnSection, std::uint8_t, BC_E_GAME_TURN_SECTION)
#undef BC_E_GAME_TURN_SECTION

#define BC_E_GAME_START_STATE(X) X(None, 0) X(Tutorial, 1) X(Common, 2)
BC_NAMED_ENUM(EGameStartState, std::uint8_t, BC_E_GAME_START_STATE)
#undef BC_E_GAME_START_STATE

#define BC_E_TUTORIAL_STEP(X) X(Move, 0) X(Attack, 1) X(Skill, 2) X(End, 3)
BC_NAMED_ENUM(ETutorialStep, std::uint8_t, BC_E_TUTORIAL_STEP)
#undef BC_E_TUTORIAL_STEP

#define BC_GAME_RESULT_TYPE(X) X(None, 0) X(Win, 1) X(Lose, 2)
BC_NAMED_ENUM(GameResultType, std::int32_t, BC_GAME_RESULT_TYPE)
#undef BC_GAME_RESULT_TYPE

#define BC_E_GAME_STATE(X) X(None, 0) X(Play, 1) X(Pause, 2)
BC_NAMED_ENUM(EGameState, std::int32_t, BC_E_GAME_STATE)
#undef BC_E_GAME_STATE

#define BC_E_USER_TYPE(X) X(Player_1, 0) X(Player_2, 1)
BC_NAMED_ENUM(EUserType, std::int32_t, BC_E_USER_TYPE)
#undef BC_E_USER_TYPE

#define BC_E_UNIT_TYPE(X) X(Character, 0) X(Enemy, 1)
BC_NAMED_ENUM(EUnitType, std::int32_t, BC_E_UNIT_TYPE)
#undef BC_E_UNIT_TYPE

#define BC_E_SKILL_DATA_STATE(X) X(OnIdle, 0) X(OnStart, 1) X(OnRunning, 2) X(OnEnd, 3)
BC_NAMED_ENUM(ESkillDataState, std::uint8_t, BC_E_SKILL_DATA_STATE)
#undef BC_E_SKILL_DATA_STATE

#define BC_E_BOSS_SPAWN_STATE(X) X(Warning, 0) X(EnemyClear, 1) X(MoveUpCamera, 2) X(BossSpawn, 3)
BC_NAMED_ENUM(EBossSpawnState, std::uint8_t, BC_E_BOSS_SPAWN_STATE)
#undef BC_E_BOSS_SPAWN_STATE

// State of a hero in its turn.
#define BC_E_CHARACTER_STATE(X) \
  X(Idle, 0) X(Wait_MoveStart, 1) X(Move, 2) X(Attack, 3) X(SkillAttack, 4) X(Wait_AttackEnd, 5) X(Death, 6)
BC_NAMED_ENUM(ECharacterState, std::uint8_t, BC_E_CHARACTER_STATE)
#undef BC_E_CHARACTER_STATE

#define BC_E_DROP_ITEM_TYPE(X) X(None, 0) X(Exp_0, 1) X(Exp_1, 2) X(Exp_2, 3) X(ManaBead, 4)
BC_NAMED_ENUM(EDropItemType, std::uint8_t, BC_E_DROP_ITEM_TYPE)
#undef BC_E_DROP_ITEM_TYPE

// The stats of a weapon stat block, for adding to one of them.
#define BC_E_STAT(X)                                                                                        \
  X(MaxHealth, 0) X(CurHealth, 1) X(MaxHealthRate, 2) X(CurMana, 3) X(MaxMana, 4) X(MaxManaRate, 5)         \
  X(MoveMana, 6) X(MoveManaRate, 7) X(Attack, 8) X(AttackRate, 9) X(AttackAngle, 10) X(AttackAngleRate, 11) \
  X(BaseAttackRange, 12) X(AttackRange, 13) X(AttackRangeRate, 14) X(MoveSpeed, 15) X(MoveSpeedRate, 16)    \
  X(OriginColliderRadius, 17) X(MinDistance, 18) X(MaxDistance, 19) X(SkillAttack, 20)                      \
  X(SkillAttackRate, 21) X(CriticalRate, 22) X(CriticalDamage, 23) X(ProjectileEvadeRate, 24)               \
  X(ExpRate, 25) X(ShieldCount, 26) X(EnemyEvadeRate, 27) X(ExecutionRate, 28) X(CharacterScaleRate, 29)    \
  X(ActiveSkillScaleRate, 30) X(TurnHpRecoveryRate, 31) X(DamageRecievedRate, 32)
BC_NAMED_ENUM(EStat, std::int32_t, BC_E_STAT)
#undef BC_E_STAT

// The effective values of a player's stats.
#define BC_E_TOTAL_STAT(X)                                                                                \
  X(Attack, 0) X(SkillAttack, 1) X(MaxHealth, 2) X(MaxMana, 3) X(CriticalRate, 4) X(CriticalDamage, 5) \
  X(AttackAngle, 6) X(AttackRange, 7) X(MoveMana, 8) X(MoveSpeed, 9)
BC_NAMED_ENUM(ETotalStat, std::int32_t, BC_E_TOTAL_STAT)
#undef BC_E_TOTAL_STAT

// Which physics layers a query looks at.
#define BC_MASK_TYPE(X) X(Enemy, 0) X(OnlyEnemy, 1) X(OnlyBoss, 2) X(Character, 3) X(Wall, 4) X(BreakableProjectile, 5)
BC_NAMED_ENUM(MaskType, std::int32_t, BC_MASK_TYPE)
#undef BC_MASK_TYPE

}  // namespace bc::sim

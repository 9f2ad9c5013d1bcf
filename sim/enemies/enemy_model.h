#pragma once

#include <cstdint>

#include "platform/core/enum_names.h"
#include "platform/sim_framework/ecs/schema.h"
#include "sim/state/value_types.h"

namespace bc::sim {

struct StatusData;  // statuses family

#define BC_E_ENEMY_STATE(X) X(Idle, 0) X(Move, 1) X(Death, 2)
BC_NAMED_ENUM(EEnemyState, std::uint8_t, BC_E_ENEMY_STATE)
#undef BC_E_ENEMY_STATE

// Component of an enemy entity: its stats, its state in the turn and the
// working values its kind keeps. Four-byte fields first, then the
// eight-byte ones, so the record has no padding.
struct EnemyModel {
  std::int32_t Id = 0;  // EnemyTable id; selects the kind asset
  EEnemyState MEnemyState = EEnemyState::Idle;
  std::uint8_t MEnemyClass = 0;    // EEnemyClass
  std::uint8_t MDropItemType = 0;  // EDropItemType; no rule reads it
  std::uint8_t Filler0 = 0;
  EntityRef MEntityRef;
  EntityRef Target;       // the hero it walks to and strikes
  EntityRef OtherEntity;  // a chain enemy's tail segment
  Bool32 IsAlreadyCheckTurn;
  Bool32 IsCloseToCharacter;
  Bool32 IsContacting;
  Bool32 IsAlreayContactCharacter;
  Bool32 IsEnemySkillCasting;
  Bool32 IsEnemySkillWaiting;
  Bool32 IsAttackReadyAnimEvent;
  Bool32 IsAttackAnimEvent;
  std::int32_t Order = 0;
  List<StatusData> StatusDataList;
  List<EntityRef> Entities;
  List<EntityRef> Entities_2;
  List<FPVector2> SkillPosList;
  std::int32_t Filler1 = 0;
  FrameTimer Timer_ValueA;
  FrameTimer Timer_ValueB;
  FrameTimer Timer_ValueC;
  FrameTimer Timer_ValueD;
  FrameTimer Timer_ValueE;
  FrameTimer Timer_ValueF;
  FP DestroyAnimTime;  // seconds from death to removal (template)
  FP Level;
  FP MaxHealth;
  FP MaxHealthRate;
  FP CurHealth;
  FP Attack;
  FP AttackRate;
  FP MoveSpeed;
  FP MoveSpeedRate;
  FP AttackRange;  // 0: never stops approaching
  FP DamageRecievedRate;
  FP HitColliderRange;
  FP OriginHitColliderRange;
  FP Tmp_AttackTime;
  FP Exp;
  FP ElapsedTime;  // seconds since death
  FP ContactAttackCoolTime;
  FP Tmp_ContactAttackCoolTime;
  FP Tmp_ConditionValue;
  FP Tmp_TurnValue;
  FP Tmp_ActivateValue;
  FP BeforeCurHealth;
  FP CurPatternIndex;
  FP SkillTotalMoveLength;
  FP SkillCurMoveLength;
  FPVector2 EnemyShotPos;  // shot offset (template)
  FPVector2 TargetDirection;
};

static_assert(fw::FrameData<EnemyModel>, "EnemyModel must have no padding");

// Registers EnemyModel (with its template fields "DestroyAnimTime" and
// "EnemyShotPos") after the battle state's own components.
void AddEnemyState(fw::Schema& schema);

}  // namespace bc::sim

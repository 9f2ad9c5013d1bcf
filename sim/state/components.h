#pragma once

#include <cstdint>

#include "platform/sim_framework/ecs/schema.h"
#include "sim/state/state_enums.h"
#include "sim/state/value_types.h"

// Components of the battle state that this layer lays out; their rules are
// in the families that own them (heroes, map). Fields in storage order.
namespace bc::sim {

struct StatusData;  // a hero's or an enemy's timed condition (statuses family)

// Component of the map entity: its two side walls.
struct MapData {
  EntityRef LeftWallEntity;
  EntityRef RightWallEntity;
};

// Marks a wall entity. The framework stores no empty records, so it holds
// one unused word.
struct WallData {
  std::int32_t Filler0 = 0;
};

// Component of a hero entity: its state in the turn.
struct CharacterModel {
  ECharacterState MCharacterState = ECharacterState::Idle;
  std::uint8_t Filler0[3] = {};
  EntityRef MEntityRef;
  PlayerRef MPlayerRef;
  Bool32 IsSkillState;
  Bool32 IsDummy;
  FPVector2 DragStartPos;
  FPVector2 DragCurrentPos;
  FP CurDistance;
  EntityRef RangeEntity;
  FP MoveAnimTime;
  FP AttackPointTime;
  FP AttackAnimTime;
  FP DeathAnimTime;
  Bool32 IsSlowMode;
  Bool32 IsWaitingTurn;
  Bool32 IsNonHit;
  std::int32_t Filler1 = 0;
  FP CurSkillPointTime;
  FP CurSkillTotalTime;
  FPVector2 StartPos;
  FPVector2 NextPos;
  FP ElapsedTime;
  FP Tmp_MoveTime;
  FP Tmp_SlowTime;
  List<StatusData> StatusDataList;
  std::int32_t Filler2 = 0;
};

// Component of a hero's attack-range indicator entity.
struct RangeComponent {
  std::int32_t WeaponId = 0;
  PlayerRef MPlayerRef;
  EntityRef MEntityRef;
};

static_assert(fw::FrameData<MapData>);
static_assert(fw::FrameData<WallData>);
static_assert(fw::FrameData<CharacterModel>);
static_assert(fw::FrameData<RangeComponent>);

}  // namespace bc::sim

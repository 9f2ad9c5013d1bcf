#pragma once

#include <cstdint>
#include <memory>

#include "data/tables/rows/battle_object_rows.h"
#include "platform/core/enum_names.h"
#include "platform/sim_framework/ecs/frame.h"
#include "platform/sim_framework/ecs/schema.h"
#include "sim/state/value_types.h"

namespace bc::sim {

#define BC_E_MINION_STATE(X) X(Move, 0) X(Death, 1)
BC_NAMED_ENUM(EMinionState, std::uint8_t, BC_E_MINION_STATE)
#undef BC_E_MINION_STATE

// Component of a minion entity: a small ally of one player that wanders in
// every move section, lives ValueA move sections, then plays its death and
// is removed. Fields in declaration order; fillers keep it free of padding.
struct MinionModel {
  std::int32_t Id = 0;  // MinionTable Id; selects the kind asset
  EntityRef MEntityRef;
  PlayerRef MPlayerRef;  // the owner
  Bool32 IsTargeting;    // no rule reads it
  std::int32_t Filler0 = 0;
  FP MaxHealth;  // no rule reads it
  FP CurHealth;  // no rule reads it
  FP MoveSpeed;  // no rule reads it
  EMinionState MState = EMinionState::Move;
  std::uint8_t Filler1[7] = {};
  FPVector2 MoveNextPoint;  // where it wanders in the current move section
  FP DestroyAnimTime;       // seconds of its death before removal
  FP ElapsedTime;           // seconds spent dead
  FP TotalTime;             // no rule reads it
  FP CurrentTurn;           // move sections ended since creation
  FP ValueA;                // move sections it lives
  FP ValueB;                // the bomb frog's damage factor
  FP ValueC;                // the bomb frog's blast radius

  // The kind's operation of the same role for this minion's own entity;
  // true without a kind asset.
  bool Create(fw::Frame& f) const;
  bool Removed(fw::Frame& f) const;
  bool Die(fw::Frame& f) const;
  bool InitMoveSection(fw::Frame& f) const;
  bool UpdateMoveSection(fw::Frame& f) const;
  bool InitBattleSection(fw::Frame& f) const;
  bool UpdateBattleSection(fw::Frame& f) const;

  // The MinionTable row of Id; nullptr without tables or row.
  std::shared_ptr<const data::MinionTable> GetTable() const;

  // The death timer: true once the time spent dead passes DestroyAnimTime
  // (the timer then starts again from 0).
  bool CheckDeathTime(fw::Frame& f);
};

static_assert(fw::FrameData<MinionModel>, "MinionModel must have no padding");

// Registers MinionModel after the state of the layers below.
void AddMinionState(fw::Schema& schema);

}  // namespace bc::sim

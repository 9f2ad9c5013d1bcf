#pragma once

#include <cstdint>

#include "platform/sim_framework/ecs/frame.h"
#include "platform/sim_framework/ecs/schema.h"
#include "sim/state/value_types.h"

namespace bc::sim {

// Component of an area entity: a circular field lying on the battlefield
// for a number of turns. Fields in storage order.
struct AOEModel {
  std::int32_t Id = 0;  // AoeTable Id; selects the area asset
  std::int32_t Filler0 = 0;
  EntityRef MEntityRef;         // the area's own entity
  EntityRef MSpawnerEntityRef;  // the hero or enemy that made it
  PlayerRef Owner;              // the player whose skill made it; none for enemy areas
  std::int32_t Filler1 = 0;
  FP Scale;  // radius of the marking field
  FP Turn;   // turns left
  FP ValueA;
  FP ValueB;
  FP ValueC;
  FP ValueD;
  FP ValueE;
  FP ValueF;

  // Fills the component of a fresh area from its AoeTable row and runs the
  // kind's OnAdded. Without a row only the id and the references are set.
  void SetDefaultSetting(fw::Frame& f, EntityRef targetRef, EntityRef spawnerEntityRef, std::int32_t tableId);
};

static_assert(fw::FrameData<AOEModel>);

// Registers AOEModel after the state of the layers below.
void AddAreaState(fw::Schema& schema);

}  // namespace bc::sim

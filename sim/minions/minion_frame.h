#pragma once

#include <vector>

#include "platform/sim_framework/assets/entity_prototype.h"
#include "platform/sim_framework/ecs/frame.h"
#include "sim/state/value_types.h"

namespace bc::sim {

// The frame operations of the minions.
struct MinionFrame {
  // A new entity from a minion template, appended to SpawnMinionList. The
  // caller places it and adds its MinionModel.
  static EntityRef CreateMinion(fw::Frame& f, const fw::EntityPrototype& prototype);
  // Every entity with a MinionModel (dead ones included), in component
  // order; taken as a list so a walk may destroy minions.
  static std::vector<EntityRef> GetFilterMinion(fw::Frame& f);

  // The move section's calls on every minion's kind, in filter order;
  // minions without a kind asset are passed over.
  static void OnInit_MoveSection(fw::Frame& f);
  static void OnUpdate_MoveSection(fw::Frame& f);
  static void OnEnd_MoveSection(fw::Frame& f);
};

}  // namespace bc::sim

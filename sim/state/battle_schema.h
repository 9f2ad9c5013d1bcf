#pragma once

#include <memory>

#include "platform/sim_framework/ecs/schema.h"

namespace bc::sim {

// Registers the state of this layer in schema order: the framework's 2D
// physics components, the map, wall, hero and
// range components, the 18 section components, the globals, the input
// record, the 112 events and the six commands. The battle's families add
// their components after these.
void AddBattleState(fw::Schema& schema);

// A schema holding only this layer's state.
std::shared_ptr<fw::Schema> CreateBattleSchema();

}  // namespace bc::sim

#pragma once

#include "platform/sim_framework/physics2d/physics_layers2d.h"

namespace bc::sim {

// The named physics layers of the battle, the same on every device: the
// battle's physics system is made with them, and Tools.GetMask names them.
const fw::PhysicsLayers2D& BattleLayers();

}  // namespace bc::sim

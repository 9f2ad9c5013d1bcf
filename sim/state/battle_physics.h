#pragma once

#include <cstdint>
#include <vector>

#include "platform/sim_framework/ecs/frame.h"
#include "platform/sim_framework/physics2d/physics_layers2d.h"
#include "sim/state/value_types.h"

namespace bc::sim {

// The named physics layers of the battle, the same on every device.
const fw::PhysicsLayers2D& BattleLayers();

// The physics queries the shared tools make, over every entity with a
// Transform2D and a PhysicsCollider2D where it is now (triggers included).
struct BattlePhysics {
  // Entities whose collider overlaps the circle, in entity order.
  static std::vector<EntityRef> OverlapCircle(fw::Frame& f, FPVector2 center, FP radius, std::uint32_t layerMask);
  // Entities whose collider the ray passes within `length`, nearest first
  // (equal distances in entity order); a zero direction passes nothing.
  static std::vector<EntityRef> RaycastAll(fw::Frame& f, FPVector2 origin, FPVector2 direction, FP length, std::uint32_t layerMask);
};

}  // namespace bc::sim

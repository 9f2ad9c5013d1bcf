#pragma once

#include "platform/sim_framework/ecs/schema.h"

namespace bc::fw {

// Registers the physics components in this order: Transform2D,
// PhysicsCollider2D, PhysicsBody2D, PhysicsState2D. A game calls it once
// while building its schema, before its own components.
void AddPhysics2DComponents(Schema& schema);

}  // namespace bc::fw

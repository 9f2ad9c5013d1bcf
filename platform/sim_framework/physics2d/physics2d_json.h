#pragma once

#include "platform/core/json.h"
#include "platform/sim_framework/physics2d/physics_body2d.h"
#include "platform/sim_framework/physics2d/physics_collider2d.h"
#include "platform/sim_framework/physics2d/transform2d.h"

namespace bc::fw {

// Entity-template forms of the physics components. FP values are raw
// integers (65536 is 1), vectors [x, y] of raw integers; a missing field
// keeps the component's default. A malformed field raises FormatException.
//   Transform2D:       {"Position": [x, y], "Rotation": r}
//   PhysicsCollider2D: {"Shape": "Circle" | "Box", "Radius": r, "Extents": [x, y],
//                       "Rotation": r, "Offset": [x, y], "Layer": 0..31, "IsTrigger": bool}
//   PhysicsBody2D:     {"Kind": "Dynamic" | "Kinematic", "Mass": m, "Drag": d,
//                       "Velocity": [x, y], "Enabled": bool}
void Transform2DFromJson(const core::Json& json, Transform2D& out);
void PhysicsCollider2DFromJson(const core::Json& json, PhysicsCollider2D& out);
void PhysicsBody2DFromJson(const core::Json& json, PhysicsBody2D& out);

}  // namespace bc::fw

/*
 * Ties the physics components to a schema: three get a JSON reader for entity templates, while
 * PhysicsState2D gets none because the physics step fills its contact list.
 */
#include "platform/sim_framework/physics2d/physics2d_schema.h"

#include "platform/sim_framework/physics2d/physics2d_json.h"
#include "platform/sim_framework/physics2d/physics_state2d.h"

namespace bc::fw {

void AddPhysics2DComponents(Schema& schema) {
  schema.AddComponent<Transform2D>("Transform2D", {.FromJson = Transform2DFromJson});
  schema.AddComponent<PhysicsCollider2D>("PhysicsCollider2D", {.FromJson = PhysicsCollider2DFromJson});
  schema.AddComponent<PhysicsBody2D>("PhysicsBody2D", {.FromJson = PhysicsBody2DFromJson});
  schema.AddComponent<PhysicsState2D>("PhysicsState2D");
}

}  // namespace bc::fw

/*
 * Builds bodies from the struct's defaults and turns impulses into velocity changes.
 */
#include "platform/sim_framework/physics2d/physics_body2d.h"

namespace bc::fw {

PhysicsBody2D PhysicsBody2D::CreateDynamic(FP mass, FP drag) {
  PhysicsBody2D body;
  body.Mass = mass;
  body.Drag = drag;
  body.Kind = BodyKind2D::Dynamic;
  return body;
}

PhysicsBody2D PhysicsBody2D::CreateKinematic() {
  PhysicsBody2D body;
  body.Kind = BodyKind2D::Kinematic;
  return body;
}

// A mass of 4 gives 0.25; zero or negative mass gives 1, so the division never meets zero.
FP PhysicsBody2D::InverseMass() const { return Mass > FP::_0 ? FP::_1 / Mass : FP::_1; }

void PhysicsBody2D::AddLinearImpulse(FPVector2 impulse) {
  if (IsKinematic()) return;
  Velocity += impulse * InverseMass();
}

}  // namespace bc::fw

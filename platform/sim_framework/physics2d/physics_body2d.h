#pragma once

#include <cstdint>
#include <type_traits>

#include "platform/sim_framework/physics2d/shape2d.h"

namespace bc::fw {

// The motion of an entity. A switched-off body takes no part in motion and
// counts as static; switching it on again keeps its velocity.
struct PhysicsBody2D {
  FPVector2 Velocity;           // units per second
  FP Mass = FP::_1;             // a non-positive mass counts as 1
  FP Drag = FP::_0;             // fraction of the velocity lost per second
  BodyKind2D Kind = BodyKind2D::Dynamic;  // Dynamic or Kinematic
  int32_t Enabled = 1;          // 32-bit boolean

  static PhysicsBody2D CreateDynamic(FP mass = FP::_1, FP drag = FP::_0);
  static PhysicsBody2D CreateKinematic();

  bool IsEnabled() const { return Enabled != 0; }
  void SetEnabled(bool on) { Enabled = on ? 1 : 0; }
  bool IsKinematic() const { return Kind == BodyKind2D::Kinematic; }
  // The kind the physics sees: static while switched off.
  BodyKind2D EffectiveKind() const { return IsEnabled() ? Kind : BodyKind2D::Static; }
  FP InverseMass() const;

  // An instantaneous push: velocity += impulse / mass. Kinematic bodies
  // follow their velocity only and ignore impulses.
  void AddLinearImpulse(FPVector2 impulse);
};

static_assert(std::is_trivially_copyable_v<PhysicsBody2D>);
static_assert(sizeof(PhysicsBody2D) == 40, "no padding bytes in frame state");

}  // namespace bc::fw

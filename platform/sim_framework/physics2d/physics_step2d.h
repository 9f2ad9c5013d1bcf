#pragma once

#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

#include "platform/sim_framework/ecs/entity_ref.h"
#include "platform/sim_framework/physics2d/broadphase2d.h"
#include "platform/sim_framework/physics2d/physics_body2d.h"
#include "platform/sim_framework/physics2d/physics_collider2d.h"
#include "platform/sim_framework/physics2d/transform2d.h"

namespace bc::fw {

// A contact that lasted to the end of a step, kept in the frame so that the
// next step knows which contacts are new. A has the lower entity index.
struct Contact2D {
  EntityRef A;
  EntityRef B;
  int32_t IsTrigger = 0;  // 32-bit boolean
  int32_t Reserved = 0;   // keeps the record free of padding bytes

  friend bool operator==(const Contact2D&, const Contact2D&) = default;
};
static_assert(std::is_trivially_copyable_v<Contact2D>);

// One callback to deliver: `Flag` is a single PhysicsCallbacks2D bit,
// `Entity` the registered entity, `Other` the entity it touched. For
// collisions `Normal` points from Other towards Entity (zero when the shapes
// give none).
struct ContactEvent2D {
  uint32_t Flag = 0;
  EntityRef Entity;
  EntityRef Other;
  FPVector2 Normal;
};

// One entity that takes part in a step, in entity order.
struct StepEntity2D {
  EntityRef Entity;
  Transform2D* Transform = nullptr;
  const PhysicsCollider2D* Collider = nullptr;  // null: a body without a shape
  PhysicsBody2D* Body = nullptr;                // null: a static collider
};

// Contacts within this distance of touching still count, so a body resting
// against a wall stays in contact instead of flickering in and out.
inline constexpr FP kContactSlop = FP::FromRaw(64);
// Upper bound of the sub-steps a fast circle takes against static walls: a
// circle faster than 32 radii per step can pass a wall thinner than itself.
inline constexpr int32_t kMaxSubsteps = 64;

// Advances the bodies by `dt` and works out the contacts:
// 1. kinematic bodies follow their velocity;
// 2. dynamic bodies lose drag (v *= max(0, 1 - drag * dt)) and move; a solid
//    circle moves in sub-steps of at most half its radius and is pushed out
//    of every solid static or kinematic collider, losing the velocity that
//    points into it, so it cannot pass through a wall;
// 3. overlapping dynamic solid circles are pushed apart by their inverse
//    masses and lose their closing velocity, then pushed out of walls again;
// 4. the contacts of the final positions are compared with `previous`
//    (sorted by A, B), giving the events in this order: for each current
//    contact, sorted by (A, B), enter or stay, A's before B's; then for each
//    ended contact, in the same order, exit. Only registered flags produce
//    events. Returns the current contacts, sorted.
// `findPairs` chooses how overlapping bounds are paired (the brute-force
// finder serves as the benchmark's reference; both give the same pairs).
std::vector<Contact2D> StepPhysics2D(std::span<const StepEntity2D> entities, FP dt,
                                     std::span<const Contact2D> previous, std::vector<ContactEvent2D>& events,
                                     PairFinder2D findPairs = FindBoundsPairs);

}  // namespace bc::fw

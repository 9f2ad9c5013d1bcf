#pragma once

#include <cstdint>

#include "platform/sim_framework/fp/fp.h"
#include "platform/sim_framework/fp/fp_vector2.h"

namespace bc::fw {

enum class ShapeType2D : int32_t { None = 0, Circle = 1, Box = 2 };

// How a body moves: a dynamic body is integrated and pushed by contacts, a
// kinematic body follows its velocity and pushes without being pushed. An
// entity without a body, or with its body switched off, is static.
enum class BodyKind2D : int32_t { Static = 0, Kinematic = 1, Dynamic = 2 };

// Which colliders a query looks at. A trigger collider is seen only when
// Triggers is included; any other collider when its body kind is included.
namespace QueryKinds2D {
inline constexpr uint32_t Static = 1u << 0;
inline constexpr uint32_t Kinematic = 1u << 1;
inline constexpr uint32_t Dynamic = 1u << 2;
inline constexpr uint32_t Triggers = 1u << 3;
inline constexpr uint32_t All = Static | Kinematic | Dynamic | Triggers;
}  // namespace QueryKinds2D

// The contact callbacks an entity is registered for. Collisions are contacts
// of two solid colliders of which at least one belongs to a dynamic body;
// trigger contacts are contacts in which at least one collider is a trigger,
// whatever the bodies (a trigger moved by its transform meets static walls).
namespace PhysicsCallbacks2D {
inline constexpr uint32_t None = 0;
inline constexpr uint32_t CollisionEnter = 1u << 0;
inline constexpr uint32_t CollisionStay = 1u << 1;
inline constexpr uint32_t CollisionExit = 1u << 2;
inline constexpr uint32_t TriggerEnter = 1u << 3;
inline constexpr uint32_t TriggerStay = 1u << 4;
inline constexpr uint32_t TriggerExit = 1u << 5;
inline constexpr uint32_t AllCollision = CollisionEnter | CollisionStay | CollisionExit;
inline constexpr uint32_t AllTrigger = TriggerEnter | TriggerStay | TriggerExit;
}  // namespace PhysicsCallbacks2D

}  // namespace bc::fw

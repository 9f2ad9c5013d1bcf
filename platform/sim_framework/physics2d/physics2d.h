#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/sim_framework/ecs/frame.h"
#include "platform/sim_framework/physics2d/collider_proxy2d.h"
#include "platform/sim_framework/physics2d/physics_layers2d.h"

namespace bc::fw {

// Queries of the frame's 2D physics, seeing every collider where its
// transform is now (not where the last step left it). Results come nearest
// first, equal distances by entity index, each entity once; a layer mask
// of kAllLayers (-1) takes every layer, `kinds` which colliders count (see
// QueryKinds2D; triggers are included by default).
class Physics2D {
 public:
  static std::vector<Hit2D> OverlapCircle(const Frame& f, FPVector2 center, FP radius,
                                          uint32_t layerMask = PhysicsLayers2D::kAllLayers,
                                          uint32_t kinds = QueryKinds2D::All);
  // `extents` are half extents; `rotation` in radians, counter-clockwise.
  static std::vector<Hit2D> OverlapBox(const Frame& f, FPVector2 center, FPVector2 extents, FP rotation,
                                       uint32_t layerMask = PhysicsLayers2D::kAllLayers,
                                       uint32_t kinds = QueryKinds2D::All);
  // The nearest hit within `distance` along `direction` (normalised here;
  // a zero direction hits nothing), and every hit in order of distance.
  static std::optional<Hit2D> Raycast(const Frame& f, FPVector2 origin, FPVector2 direction, FP distance,
                                      uint32_t layerMask = PhysicsLayers2D::kAllLayers,
                                      uint32_t kinds = QueryKinds2D::All);
  static std::vector<Hit2D> RaycastAll(const Frame& f, FPVector2 origin, FPVector2 direction, FP distance,
                                       uint32_t layerMask = PhysicsLayers2D::kAllLayers,
                                       uint32_t kinds = QueryKinds2D::All);

  // Registers the entity for contact callbacks (PhysicsCallbacks2D flags,
  // added to those it has). False when it has no collider.
  static bool RegisterCallbacks(Frame& f, EntityRef e, uint32_t callbacks);

  // The layers of the frame's PhysicsSystem2D; empty when it has none.
  static const PhysicsLayers2D& Layers(const Frame& f);
  static uint32_t GetMask(const Frame& f, std::initializer_list<std::string_view> layerNames) {
    return Layers(f).GetMask(layerNames);
  }

  // Every collider of the frame placed in the world, in entity order.
  static std::vector<ColliderProxy2D> Colliders(const Frame& f);

 private:
  // The colliders that a query of the layers and kinds takes, in entity
  // order: the rest would be passed over, so they are not placed at all.
  static std::vector<ColliderProxy2D> Colliders(const Frame& f, uint32_t layerMask, uint32_t kinds);
};

}  // namespace bc::fw

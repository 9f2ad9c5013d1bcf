#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/sim_framework/ecs/entity_ref.h"
#include "platform/sim_framework/physics2d/geometry2d.h"
#include "platform/sim_framework/physics2d/physics_body2d.h"
#include "platform/sim_framework/physics2d/physics_collider2d.h"
#include "platform/sim_framework/physics2d/transform2d.h"

namespace bc::fw {

// One collider placed in the world for the length of a query or a step.
struct ColliderProxy2D {
  EntityRef Entity;
  ShapeType2D Shape = ShapeType2D::None;
  BodyKind2D Kind = BodyKind2D::Static;
  bool IsTrigger = false;
  uint32_t LayerBit = 0;
  uint32_t Callbacks = 0;
  geometry2d::Circle Circle;  // when Shape is Circle
  geometry2d::Box Box;        // when Shape is Box
  geometry2d::Aabb Bounds;

  FPVector2 Center() const { return Shape == ShapeType2D::Box ? Box.Center : Circle.Center; }
  bool Accepts(uint32_t layerMask, uint32_t kinds) const;
};

// Whether a query of the layers and kinds takes the collider: the
// ColliderProxy2D::Accepts of its proxy, told before placing it.
bool ColliderAccepts(const PhysicsCollider2D& collider, const PhysicsBody2D* body, uint32_t layerMask, uint32_t kinds);

// `body` may be null (a static collider). A collider without a shape gives a
// proxy that nothing overlaps.
ColliderProxy2D MakeColliderProxy(EntityRef entity, const Transform2D& transform,
                                  const PhysicsCollider2D& collider, const PhysicsBody2D* body);

bool ProxyOverlapsCircle(const ColliderProxy2D& p, const geometry2d::Circle& c);
bool ProxyOverlapsBox(const ColliderProxy2D& p, const geometry2d::Box& b);
bool ProxiesOverlap(const ColliderProxy2D& a, const ColliderProxy2D& b);
std::optional<geometry2d::RayHit> RaycastProxy(const geometry2d::Ray& ray, const ColliderProxy2D& p);

// One result of a query. For overlaps, `Point` is the collider's centre and
// `Distance` the distance from the query's centre to it; for rays, the hit
// point, the distance along the ray and the surface normal there.
struct Hit2D {
  EntityRef Entity;
  FP Distance;
  FPVector2 Point;
  FPVector2 Normal;
};

// Queries over proxies given in entity order. Results come nearest first,
// equal distances by entity index, each entity once.
std::vector<Hit2D> OverlapCircle(std::span<const ColliderProxy2D> proxies, const geometry2d::Circle& circle,
                                 uint32_t layerMask, uint32_t kinds);
std::vector<Hit2D> OverlapBox(std::span<const ColliderProxy2D> proxies, const geometry2d::Box& box,
                              uint32_t layerMask, uint32_t kinds);
std::vector<Hit2D> RaycastAll(std::span<const ColliderProxy2D> proxies, const geometry2d::Ray& ray,
                              uint32_t layerMask, uint32_t kinds);
std::optional<Hit2D> RaycastFirst(std::span<const ColliderProxy2D> proxies, const geometry2d::Ray& ray,
                                  uint32_t layerMask, uint32_t kinds);

}  // namespace bc::fw

/*
 * Places colliders in the world as proxies and answers overlap and ray queries over them. A query
 * filters by layer and kind, then by bounds, and runs the exact geometry2d test on what remains.
 * Hits are sorted with the entity index as tie-break, so equal distances still give a fixed order.
 * The Shape tag tells which of Circle and Box holds the collider's geometry, so code reading
 * either has to look at the tag first.
 */
#include "platform/sim_framework/physics2d/collider_proxy2d.h"

#include <algorithm>

#include "platform/sim_framework/physics2d/physics_layers2d.h"

namespace bc::fw {
namespace {

uint32_t KindBit(BodyKind2D kind) {
  switch (kind) {
    case BodyKind2D::Kinematic:
      return QueryKinds2D::Kinematic;
    case BodyKind2D::Dynamic:
      return QueryKinds2D::Dynamic;
    case BodyKind2D::Static:
      break;
  }
  return QueryKinds2D::Static;
}

// Sorting key of an overlap result: exact squared distance, then index.
struct OverlapCandidate {
  // Kept beside the rounded distance in Hit: two colliders whose distances round to the same FP
  // are still ordered by their exact squares.
  Int128 SquaredDistanceRaw;
  Hit2D Hit;
};

// Sorts the caller's vector in place, then strips the keys.
std::vector<Hit2D> SortedByDistance(std::vector<OverlapCandidate>& found) {
  std::sort(found.begin(), found.end(), [](const OverlapCandidate& a, const OverlapCandidate& b) {
    if (a.SquaredDistanceRaw != b.SquaredDistanceRaw) return a.SquaredDistanceRaw < b.SquaredDistanceRaw;
    return a.Hit.Entity.Index < b.Hit.Entity.Index;
  });
  std::vector<Hit2D> hits;
  hits.reserve(found.size());
  for (const OverlapCandidate& c : found) hits.push_back(c.Hit);
  return hits;
}

// Distance runs from centre to centre, not to the nearest edge, so a large collider that reaches
// the query's centre can rank behind a small one whose own centre is nearer.
template <typename Shape, typename Test>
std::vector<Hit2D> Overlap(std::span<const ColliderProxy2D> proxies, const Shape& shape, FPVector2 center,
                           uint32_t layerMask, uint32_t kinds, Test overlaps) {
  geometry2d::Aabb bounds = geometry2d::BoundsOf(shape);
  std::vector<OverlapCandidate> found;
  for (const ColliderProxy2D& p : proxies) {
    if (!p.Accepts(layerMask, kinds) || !p.Bounds.Overlaps(bounds) || !overlaps(p, shape)) continue;
    FPVector2 at = p.Center();
    // An overlap has no single surface point, so the normal stays zero.
    found.push_back({geometry2d::SquaredDistanceRaw(at, center),
                     Hit2D{p.Entity, (at - center).Magnitude(), at, FPVector2{}}});
  }
  return SortedByDistance(found);
}

// The end point may lie on either side of the origin, hence the minimum and maximum per axis. The
// added Epsilon gives a ray along an axis a box with some thickness and leaves room for rounding
// in the end point.
geometry2d::Aabb RayBounds(const geometry2d::Ray& ray) {
  FPVector2 end = ray.Origin + ray.Direction * ray.Length;
  return {{FPMath::Min(ray.Origin.X, end.X) - FP::Epsilon, FPMath::Min(ray.Origin.Y, end.Y) - FP::Epsilon},
          {FPMath::Max(ray.Origin.X, end.X) + FP::Epsilon, FPMath::Max(ray.Origin.Y, end.Y) + FP::Epsilon}};
}

bool Accepts(ShapeType2D shape, uint32_t layerBit, bool isTrigger, BodyKind2D kind, uint32_t layerMask, uint32_t kinds) {
  if (shape == ShapeType2D::None || (layerBit & layerMask) == 0) return false;
  // A trigger answers to the Triggers bit alone and its body kind is ignored: a static trigger is
  // passed over by a query for Static only.
  if (isTrigger) return (kinds & QueryKinds2D::Triggers) != 0;
  return (kinds & KindBit(kind)) != 0;
}

}  // namespace

bool ColliderProxy2D::Accepts(uint32_t layerMask, uint32_t kinds) const {
  return fw::Accepts(Shape, LayerBit, IsTrigger, Kind, layerMask, kinds);
}

// Physics2D drops colliders on this answer before placing them, so it has to agree with Accepts on
// the finished proxy. Layer bit, trigger flag and kind are therefore derived just as in
// MakeColliderProxy; change both together.
bool ColliderAccepts(const PhysicsCollider2D& collider, const PhysicsBody2D* body, uint32_t layerMask, uint32_t kinds) {
  return fw::Accepts(collider.Shape, PhysicsLayers2D::LayerBit(collider.Layer), collider.Trigger(),
                     body != nullptr ? body->EffectiveKind() : BodyKind2D::Static, layerMask, kinds);
}

ColliderProxy2D MakeColliderProxy(EntityRef entity, const Transform2D& transform,
                                  const PhysicsCollider2D& collider, const PhysicsBody2D* body) {
  ColliderProxy2D p;
  p.Entity = entity;
  p.Shape = collider.Shape;
  p.Kind = body != nullptr ? body->EffectiveKind() : BodyKind2D::Static;
  p.IsTrigger = collider.Trigger();
  p.LayerBit = PhysicsLayers2D::LayerBit(collider.Layer);
  p.Callbacks = collider.Callbacks;
  FPVector2 center = transform.TransformPoint(collider.Offset);
  switch (collider.Shape) {
    case ShapeType2D::Circle:
      p.Circle = {center, collider.Radius};
      p.Bounds = geometry2d::BoundsOf(p.Circle);
      break;
    case ShapeType2D::Box:
      // The rotations add up: a transform at 1 radian and a collider at 0.5 give a box turned by
      // 1.5.
      p.Box = geometry2d::Box::Make(center, collider.Extents, transform.Rotation + collider.Rotation);
      p.Bounds = geometry2d::BoundsOf(p.Box);
      break;
    case ShapeType2D::None:
      // Center() reads Circle for anything but a box, so it is filled here too. The bounds are a
      // single point that a bounds test can still pair; the exact tests then answer false for
      // None.
      p.Circle = {center, FP::_0};
      p.Bounds = {center, center};
      break;
  }
  return p;
}

bool ProxyOverlapsCircle(const ColliderProxy2D& p, const geometry2d::Circle& c) {
  switch (p.Shape) {
    case ShapeType2D::Circle:
      return geometry2d::Overlaps(c, p.Circle);
    case ShapeType2D::Box:
      return geometry2d::Overlaps(c, p.Box);
    case ShapeType2D::None:
      break;
  }
  return false;
}

// geometry2d takes circle against box in that order only, so the proxy's circle goes first.
bool ProxyOverlapsBox(const ColliderProxy2D& p, const geometry2d::Box& b) {
  switch (p.Shape) {
    case ShapeType2D::Circle:
      return geometry2d::Overlaps(p.Circle, b);
    case ShapeType2D::Box:
      return geometry2d::Overlaps(p.Box, b);
    case ShapeType2D::None:
      break;
  }
  return false;
}

// The shape of a picks the function and the shape of b is resolved inside it, so a None on either
// side gives false.
bool ProxiesOverlap(const ColliderProxy2D& a, const ColliderProxy2D& b) {
  switch (a.Shape) {
    case ShapeType2D::Circle:
      return ProxyOverlapsCircle(b, a.Circle);
    case ShapeType2D::Box:
      return ProxyOverlapsBox(b, a.Box);
    case ShapeType2D::None:
      break;
  }
  return false;
}

std::optional<geometry2d::RayHit> RaycastProxy(const geometry2d::Ray& ray, const ColliderProxy2D& p) {
  switch (p.Shape) {
    case ShapeType2D::Circle:
      return geometry2d::Raycast(ray, p.Circle);
    case ShapeType2D::Box:
      return geometry2d::Raycast(ray, p.Box);
    case ShapeType2D::None:
      break;
  }
  return std::nullopt;
}

std::vector<Hit2D> OverlapCircle(std::span<const ColliderProxy2D> proxies, const geometry2d::Circle& circle,
                                 uint32_t layerMask, uint32_t kinds) {
  return Overlap(proxies, circle, circle.Center, layerMask, kinds, ProxyOverlapsCircle);
}

std::vector<Hit2D> OverlapBox(std::span<const ColliderProxy2D> proxies, const geometry2d::Box& box,
                              uint32_t layerMask, uint32_t kinds) {
  return Overlap(proxies, box, box.Center, layerMask, kinds, ProxyOverlapsBox);
}

std::vector<Hit2D> RaycastAll(std::span<const ColliderProxy2D> proxies, const geometry2d::Ray& ray,
                              uint32_t layerMask, uint32_t kinds) {
  std::vector<Hit2D> hits;
  // Direction must already have unit length, because hit distances count in multiples of it. A
  // length of zero passes and can still hit a shape that contains the origin.
  if (ray.Length < FP::_0 || ray.Direction == FPVector2{}) return hits;
  geometry2d::Aabb bounds = RayBounds(ray);
  for (const ColliderProxy2D& p : proxies) {
    if (!p.Accepts(layerMask, kinds) || !p.Bounds.Overlaps(bounds)) continue;
    if (auto hit = RaycastProxy(ray, p)) hits.push_back(Hit2D{p.Entity, hit->Distance, hit->Point, hit->Normal});
  }
  std::sort(hits.begin(), hits.end(), [](const Hit2D& a, const Hit2D& b) {
    // A ray that starts inside several colliders hits them all at distance 0, and then the index
    // alone decides their order.
    if (a.Distance != b.Distance) return a.Distance < b.Distance;
    return a.Entity.Index < b.Entity.Index;
  });
  return hits;
}

// Sorts the full list to take its front, so ties fall out as in RaycastAll and the cost is the
// same.
std::optional<Hit2D> RaycastFirst(std::span<const ColliderProxy2D> proxies, const geometry2d::Ray& ray,
                                  uint32_t layerMask, uint32_t kinds) {
  std::vector<Hit2D> hits = RaycastAll(proxies, ray, layerMask, kinds);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

}  // namespace bc::fw

#include "sim/state/battle_physics.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/sim_framework/physics2d/geometry2d.h"
#include "platform/sim_framework/physics2d/physics_collider2d.h"
#include "platform/sim_framework/physics2d/transform2d.h"

namespace bc::sim {
namespace {

using fw::PhysicsCollider2D;
using fw::ShapeType2D;
using fw::Transform2D;
namespace g2 = fw::geometry2d;

bool InMask(const PhysicsCollider2D& c, std::uint32_t mask) {
  return (fw::PhysicsLayers2D::LayerBit(c.Layer) & mask) != 0;
}

g2::Circle CircleOf(const Transform2D& t, const PhysicsCollider2D& c) { return {t.TransformPoint(c.Offset), c.Radius}; }

g2::Box BoxOf(const Transform2D& t, const PhysicsCollider2D& c) {
  return g2::Box::Make(t.TransformPoint(c.Offset), c.Extents, t.Rotation + c.Rotation);
}

}  // namespace

const fw::PhysicsLayers2D& BattleLayers() {
  static const fw::PhysicsLayers2D layers{"Default", "Character", "Enemy", "Boss", "Wall", "Enemy_BreakableProjectile"};
  return layers;
}

std::vector<EntityRef> BattlePhysics::OverlapCircle(fw::Frame& f, FPVector2 center, FP radius, std::uint32_t layerMask) {
  const g2::Circle query{center, radius};
  std::vector<EntityRef> found;
  for (auto [e, t, c] : f.Filter<Transform2D, PhysicsCollider2D>()) {
    if (!InMask(c, layerMask)) continue;
    const bool hit = c.Shape == ShapeType2D::Circle ? g2::Overlaps(query, CircleOf(t, c))
                     : c.Shape == ShapeType2D::Box  ? g2::Overlaps(query, BoxOf(t, c))
                                                    : false;
    if (hit) found.push_back(e);
  }
  return found;
}

std::vector<EntityRef> BattlePhysics::RaycastAll(fw::Frame& f, FPVector2 origin, FPVector2 direction, FP length, std::uint32_t layerMask) {
  const FPVector2 unit = direction.Normalized();
  if (unit == FPVector2::Zero()) return {};
  const g2::Ray ray{origin, unit, length};
  std::vector<std::pair<FP, EntityRef>> hits;
  for (auto [e, t, c] : f.Filter<Transform2D, PhysicsCollider2D>()) {
    if (!InMask(c, layerMask)) continue;
    std::optional<g2::RayHit> hit;
    if (c.Shape == ShapeType2D::Circle) hit = g2::Raycast(ray, CircleOf(t, c));
    if (c.Shape == ShapeType2D::Box) hit = g2::Raycast(ray, BoxOf(t, c));
    if (hit && hit->Distance <= length) hits.emplace_back(hit->Distance, e);
  }
  std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<EntityRef> found;
  found.reserve(hits.size());
  for (const auto& h : hits) found.push_back(h.second);
  return found;
}

}  // namespace bc::sim

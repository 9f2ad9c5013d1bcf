/*
 * Answers queries on a frame by placing its colliders as proxies anew for each call and handing
 * them to the free query functions. No proxies are kept between calls, so each query pays for a
 * walk over the colliders. Callback flags are written straight to the collider component, and
 * layers are looked up through the frame's systems.
 */
#include "platform/sim_framework/physics2d/physics2d.h"

#include "platform/sim_framework/physics2d/physics_system2d.h"

namespace bc::fw {
namespace {

// Normalising makes distance count in world units: (3, 4) becomes (0.6, 0.8). A distance of zero
// still gives a ray.
std::optional<geometry2d::Ray> MakeRay(FPVector2 origin, FPVector2 direction, FP distance) {
  FPVector2 unit = direction.Normalized();
  if (unit == FPVector2{} || distance < FP::_0) return std::nullopt;
  return geometry2d::Ray{origin, unit, distance};
}

// Queries only read the frame, but its filter walk is written for systems
// that change it; the presentation queries a frame it must not change.
Frame& Walkable(const Frame& f) { return const_cast<Frame&>(f); }

}  // namespace

// Keeps colliders without a shape as proxies of Shape None, whereas the filtered overload drops
// them.
std::vector<ColliderProxy2D> Physics2D::Colliders(const Frame& f) {
  std::vector<ColliderProxy2D> proxies;
  // An upper bound: the walk skips colliders that have no Transform2D.
  proxies.reserve(static_cast<size_t>(f.ComponentCount<PhysicsCollider2D>()));
  for (auto [e, transform, collider] : Walkable(f).Filter<Transform2D, PhysicsCollider2D>()) {
    proxies.push_back(MakeColliderProxy(e, transform, collider, f.TryGet<PhysicsBody2D>(e)));
  }
  return proxies;
}

std::vector<ColliderProxy2D> Physics2D::Colliders(const Frame& f, uint32_t layerMask, uint32_t kinds) {
  std::vector<ColliderProxy2D> proxies;
  proxies.reserve(static_cast<size_t>(f.ComponentCount<PhysicsCollider2D>()));  // one allocation, not a growing list
  const auto bodies = Walkable(f).Access<PhysicsBody2D>();
  for (auto [e, transform, collider] : Walkable(f).Filter<Transform2D, PhysicsCollider2D>()) {
    // Null when the entity has no body, which then counts as Static.
    const PhysicsBody2D* body = bodies.TryGet(e);
    if (ColliderAccepts(collider, body, layerMask, kinds)) proxies.push_back(MakeColliderProxy(e, transform, collider, body));
  }
  return proxies;
}

std::vector<Hit2D> Physics2D::OverlapCircle(const Frame& f, FPVector2 center, FP radius, uint32_t layerMask,
                                            uint32_t kinds) {
  // The qualified name is needed, since inside the class OverlapCircle would find the member and
  // hide the free function.
  return bc::fw::OverlapCircle(Colliders(f, layerMask, kinds), {center, radius}, layerMask, kinds);
}

std::vector<Hit2D> Physics2D::OverlapBox(const Frame& f, FPVector2 center, FPVector2 extents, FP rotation,
                                         uint32_t layerMask, uint32_t kinds) {
  return bc::fw::OverlapBox(Colliders(f, layerMask, kinds), geometry2d::Box::Make(center, extents, rotation), layerMask, kinds);
}

std::optional<Hit2D> Physics2D::Raycast(const Frame& f, FPVector2 origin, FPVector2 direction, FP distance,
                                        uint32_t layerMask, uint32_t kinds) {
  std::optional<geometry2d::Ray> ray = MakeRay(origin, direction, distance);
  if (!ray) return std::nullopt;
  return RaycastFirst(Colliders(f, layerMask, kinds), *ray, layerMask, kinds);
}

std::vector<Hit2D> Physics2D::RaycastAll(const Frame& f, FPVector2 origin, FPVector2 direction, FP distance,
                                         uint32_t layerMask, uint32_t kinds) {
  std::optional<geometry2d::Ray> ray = MakeRay(origin, direction, distance);
  if (!ray) return {};
  return bc::fw::RaycastAll(Colliders(f, layerMask, kinds), *ray, layerMask, kinds);
}

bool Physics2D::RegisterCallbacks(Frame& f, EntityRef e, uint32_t callbacks) {
  PhysicsCollider2D* collider = f.TryGet<PhysicsCollider2D>(e);
  if (collider == nullptr) return false;
  // Flags accumulate, so registering the same ones twice changes nothing.
  collider->Callbacks |= callbacks;
  return true;
}

const PhysicsLayers2D& Physics2D::Layers(const Frame& f) {
  // Static so that the returned reference outlives the call.
  static const PhysicsLayers2D kNone;
  const SystemList* systems = f.Context().Systems;
  if (systems == nullptr) return kNone;
  for (const auto& system : systems->All()) {
    // The first PhysicsSystem2D in the list wins. Its layers are returned by reference, so they
    // must not be used after that system is gone.
    if (auto* physics = dynamic_cast<const PhysicsSystem2D*>(system.get())) return physics->Layers();
  }
  return kNone;
}

}  // namespace bc::fw

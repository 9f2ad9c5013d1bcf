#include "platform/sim_framework/physics2d/physics_step2d.h"

#include <algorithm>
#include <optional>

#include "platform/sim_framework/physics2d/broadphase2d.h"
#include "platform/sim_framework/physics2d/collider_proxy2d.h"

namespace bc::fw {
namespace {

using geometry2d::Circle;
using geometry2d::Penetration;

bool HasSolidCircle(const StepEntity2D& e) {
  return e.Collider != nullptr && e.Collider->Shape == ShapeType2D::Circle && !e.Collider->Trigger();
}

bool IsMovingDynamic(const StepEntity2D& e) {
  return e.Body != nullptr && e.Body->EffectiveKind() == BodyKind2D::Dynamic;
}

ColliderProxy2D ProxyOf(const StepEntity2D& e) {
  return MakeColliderProxy(e.Entity, *e.Transform, *e.Collider, e.Body);
}

Circle CircleOf(const StepEntity2D& e) {
  return {e.Transform->TransformPoint(e.Collider->Offset), e.Collider->Radius};
}

std::optional<Penetration> PenetrationOf(const Circle& c, const ColliderProxy2D& other, FP slop) {
  switch (other.Shape) {
    case ShapeType2D::Circle:
      return geometry2d::CirclePenetration(c, other.Circle, slop);
    case ShapeType2D::Box:
      return geometry2d::CirclePenetration(c, other.Box, slop);
    case ShapeType2D::None:
      break;
  }
  return std::nullopt;
}

// Removes the part of the velocity that points against `normal`.
void StopAgainst(PhysicsBody2D& body, FPVector2 normal) {
  FP into = FPVector2::Dot(body.Velocity, normal);
  if (into < FP::_0) body.Velocity -= normal * into;
}

// Pushes a dynamic solid circle out of every obstacle it reaches into.
bool PushOutOfObstacles(const StepEntity2D& e, std::span<const ColliderProxy2D> obstacles) {
  bool moved = false;
  // The circle and its bounds change only when a push moves the entity.
  Circle c = CircleOf(e);
  geometry2d::Aabb bounds = geometry2d::BoundsOf(c);
  for (const ColliderProxy2D& obstacle : obstacles) {
    if (!bounds.Overlaps(obstacle.Bounds) || obstacle.Entity == e.Entity) continue;
    std::optional<Penetration> p = PenetrationOf(c, obstacle, FP::_0);
    if (!p || p->Depth <= FP::_0) continue;
    e.Transform->Position += p->Normal * p->Depth;
    StopAgainst(*e.Body, p->Normal);
    moved = true;
    c = CircleOf(e);
    bounds = geometry2d::BoundsOf(c);
  }
  return moved;
}

void IntegrateDynamic(const StepEntity2D& e, FP dt, std::span<const ColliderProxy2D> obstacles) {
  PhysicsBody2D& body = *e.Body;
  FP keep = FP::_1 - body.Drag * dt;
  body.Velocity *= keep < FP::_0 ? FP::_0 : keep;
  if (!HasSolidCircle(e)) {
    e.Transform->Position += body.Velocity * dt;
    return;
  }
  FP travel = (body.Velocity * dt).Magnitude();
  FP halfRadius = e.Collider->Radius / FP::_2;
  int32_t steps = 1;
  if (halfRadius > FP::_0 && travel > halfRadius) {
    steps = travel >= halfRadius * FP(kMaxSubsteps) ? kMaxSubsteps : (travel / halfRadius).CeilToInt();
  }
  FP stepDt = dt / FP(steps);
  for (int32_t i = 0; i < steps; ++i) {
    e.Transform->Position += body.Velocity * stepDt;
    PushOutOfObstacles(e, obstacles);
  }
}

// Dynamic solid circles pushed apart pairwise. Keeps the circles' proxies as
// they were placed before the pushes and marks, by entity, which were moved.
struct Separation {
  std::vector<ColliderProxy2D> Proxies;  // one per dynamic circle, in entity order
  std::vector<bool> Moved;               // by position in the step's entities
};

Separation SeparateDynamicCircles(std::span<const StepEntity2D> entities, const std::vector<uint32_t>& dynamicCircles,
                                  PairFinder2D findPairs) {
  Separation result{{}, std::vector<bool>(entities.size(), false)};
  std::vector<ColliderProxy2D>& proxies = result.Proxies;
  proxies.reserve(dynamicCircles.size());
  for (uint32_t i : dynamicCircles) proxies.push_back(ProxyOf(entities[i]));
  for (auto [pa, pb] : findPairs(proxies, FP::_0)) {
    const StepEntity2D& a = entities[dynamicCircles[pa]];
    const StepEntity2D& b = entities[dynamicCircles[pb]];
    Circle cb = CircleOf(b);
    std::optional<Penetration> p = geometry2d::CirclePenetration(CircleOf(a), cb, FP::_0);
    if (!p || p->Depth <= FP::_0) continue;
    FP invA = a.Body->InverseMass();
    FP invB = b.Body->InverseMass();
    FP total = invA + invB;
    a.Transform->Position += p->Normal * (p->Depth * invA / total);
    b.Transform->Position -= p->Normal * (p->Depth * invB / total);
    FP closing = FPVector2::Dot(a.Body->Velocity - b.Body->Velocity, p->Normal);
    if (closing < FP::_0) {
      FP impulse = -closing / total;
      a.Body->Velocity += p->Normal * (impulse * invA);
      b.Body->Velocity -= p->Normal * (impulse * invB);
    }
    result.Moved[dynamicCircles[pa]] = true;
    result.Moved[dynamicCircles[pb]] = true;
  }
  return result;
}

// Every collider at its final place, in entity order. Obstacles have not
// moved since step 2 placed them, nor have the dynamic circles that step 3
// left where they were, so their proxies are taken over instead of being
// placed again. `obstacles` and `separation.Proxies` are in entity order,
// like their index lists.
std::vector<ColliderProxy2D> FinalProxies(std::span<const StepEntity2D> entities,
                                          std::span<const ColliderProxy2D> obstacles,
                                          const std::vector<uint32_t>& obstacleIndices,
                                          const std::vector<uint32_t>& dynamicCircles, const Separation& separation) {
  std::vector<ColliderProxy2D> proxies;
  proxies.reserve(entities.size());
  std::size_t nextObstacle = 0;
  std::size_t nextCircle = 0;
  for (uint32_t i = 0; i < entities.size(); ++i) {
    const StepEntity2D& e = entities[i];
    if (e.Collider == nullptr) continue;
    if (nextObstacle < obstacleIndices.size() && obstacleIndices[nextObstacle] == i) {
      proxies.push_back(obstacles[nextObstacle++]);
    } else if (nextCircle < dynamicCircles.size() && dynamicCircles[nextCircle] == i) {
      proxies.push_back(separation.Moved[i] ? ProxyOf(e) : separation.Proxies[nextCircle]);
      ++nextCircle;
    } else {
      proxies.push_back(ProxyOf(e));
    }
  }
  return proxies;
}

bool OverlapsWithSlop(ColliderProxy2D a, const ColliderProxy2D& b) {
  a.Circle.Radius += kContactSlop;
  a.Box.Extents += FPVector2{kContactSlop, kContactSlop};
  return ProxiesOverlap(a, b);
}

FPVector2 CollisionNormal(const ColliderProxy2D& a, const ColliderProxy2D& b) {
  if (a.Shape == ShapeType2D::Circle) {
    if (auto p = PenetrationOf(a.Circle, b, kContactSlop)) return p->Normal;
  } else if (b.Shape == ShapeType2D::Circle) {
    if (auto p = PenetrationOf(b.Circle, a, kContactSlop)) return -p->Normal;
  }
  return {};
}

bool EntityLess(const EntityRef& a, const EntityRef& b) {
  return a.Index != b.Index ? a.Index < b.Index : a.Version < b.Version;
}

bool ContactLess(const Contact2D& a, const Contact2D& b) {
  if (!(a.A == b.A)) return EntityLess(a.A, b.A);
  if (!(a.B == b.B)) return EntityLess(a.B, b.B);
  return a.IsTrigger < b.IsTrigger;
}

struct FoundContact {
  Contact2D Contact;
  FPVector2 Normal;  // from B towards A
};

std::vector<FoundContact> FindContacts(std::span<const ColliderProxy2D> proxies, PairFinder2D findPairs) {
  std::vector<FoundContact> found;
  for (auto [i, j] : findPairs(proxies, kContactSlop)) {
    const ColliderProxy2D& a = proxies[i];
    const ColliderProxy2D& b = proxies[j];
    bool trigger = a.IsTrigger || b.IsTrigger;
    if (!trigger && a.Kind != BodyKind2D::Dynamic && b.Kind != BodyKind2D::Dynamic) continue;
    uint32_t wanted = trigger ? PhysicsCallbacks2D::AllTrigger : PhysicsCallbacks2D::AllCollision;
    if (((a.Callbacks | b.Callbacks) & wanted) == 0) continue;
    if (!OverlapsWithSlop(a, b)) continue;
    FoundContact c{Contact2D{a.Entity, b.Entity, trigger ? 1 : 0, 0}, {}};
    if (!trigger) c.Normal = CollisionNormal(a, b);
    found.push_back(c);
  }
  std::sort(found.begin(), found.end(),
            [](const FoundContact& x, const FoundContact& y) { return ContactLess(x.Contact, y.Contact); });
  return found;
}

// The callbacks each entity is registered for, as far as the final proxies
// know it, by entity index; an entity that is gone or lost its collider is
// registered for nothing. Each index has one proxy at most (entities are
// unique per index), so the table answers what a search of the proxies
// would.
class CallbackTable {
 public:
  explicit CallbackTable(std::span<const ColliderProxy2D> proxies) {
    for (const ColliderProxy2D& p : proxies) {
      const auto index = static_cast<std::size_t>(p.Entity.Index);
      if (index >= entries_.size()) entries_.resize(index + 1);
      entries_[index] = {p.Entity.Version, p.Callbacks};
    }
  }
  uint32_t Of(const EntityRef& e) const {
    const auto index = static_cast<std::size_t>(e.Index);
    if (e.Index < 0 || index >= entries_.size() || entries_[index].Callbacks == 0) return 0;
    return entries_[index].Version == e.Version ? entries_[index].Callbacks : 0;
  }

 private:
  struct Entry {
    int32_t Version = 0;
    uint32_t Callbacks = 0;
  };
  std::vector<Entry> entries_;
};

void Emit(const CallbackTable& callbacks, const Contact2D& c, uint32_t collisionFlag, uint32_t triggerFlag, FPVector2 normal,
          std::vector<ContactEvent2D>& events) {
  uint32_t flag = c.IsTrigger != 0 ? triggerFlag : collisionFlag;
  FPVector2 toA = c.IsTrigger != 0 ? FPVector2{} : normal;
  if (callbacks.Of(c.A) & flag) events.push_back({flag, c.A, c.B, toA});
  if (callbacks.Of(c.B) & flag) events.push_back({flag, c.B, c.A, -toA});
}

}  // namespace

std::vector<Contact2D> StepPhysics2D(std::span<const StepEntity2D> entities, FP dt,
                                     std::span<const Contact2D> previous, std::vector<ContactEvent2D>& events,
                                     PairFinder2D findPairs) {
  // 1. Kinematic bodies.
  for (const StepEntity2D& e : entities) {
    if (e.Body != nullptr && e.Body->EffectiveKind() == BodyKind2D::Kinematic) {
      e.Transform->Position += e.Body->Velocity * dt;
    }
  }

  // 2. Dynamic bodies against the solid colliders that do not move here.
  std::vector<ColliderProxy2D> obstacles;
  std::vector<uint32_t> obstacleIndices;
  std::vector<uint32_t> dynamicCircles;
  obstacles.reserve(entities.size());
  for (uint32_t i = 0; i < entities.size(); ++i) {
    const StepEntity2D& e = entities[i];
    if (IsMovingDynamic(e)) {
      if (HasSolidCircle(e)) dynamicCircles.push_back(i);
    } else if (e.Collider != nullptr && !e.Collider->Trigger()) {
      obstacles.push_back(ProxyOf(e));
      obstacleIndices.push_back(i);
    }
  }
  for (const StepEntity2D& e : entities) {
    if (IsMovingDynamic(e)) IntegrateDynamic(e, dt, obstacles);
  }

  // 3. Dynamic circles against each other, then out of the walls again.
  const Separation separation = SeparateDynamicCircles(entities, dynamicCircles, findPairs);
  for (uint32_t i : dynamicCircles) {
    if (separation.Moved[i]) PushOutOfObstacles(entities[i], obstacles);
  }

  // 4. Contacts of the final positions.
  const std::vector<ColliderProxy2D> proxies =
      FinalProxies(entities, obstacles, obstacleIndices, dynamicCircles, separation);
  std::vector<FoundContact> found = FindContacts(proxies, findPairs);

  const CallbackTable callbacks(proxies);
  std::vector<Contact2D> current;
  current.reserve(found.size());
  events.reserve(events.size() + 2 * (found.size() + previous.size()));  // two sides of each contact at most
  for (const FoundContact& f : found) {
    bool existed = std::binary_search(previous.begin(), previous.end(), f.Contact, ContactLess);
    if (existed) {
      Emit(callbacks, f.Contact, PhysicsCallbacks2D::CollisionStay, PhysicsCallbacks2D::TriggerStay, f.Normal, events);
    } else {
      Emit(callbacks, f.Contact, PhysicsCallbacks2D::CollisionEnter, PhysicsCallbacks2D::TriggerEnter, f.Normal, events);
    }
    current.push_back(f.Contact);
  }
  for (const Contact2D& old : previous) {
    if (!std::binary_search(current.begin(), current.end(), old, ContactLess)) {
      Emit(callbacks, old, PhysicsCallbacks2D::CollisionExit, PhysicsCallbacks2D::TriggerExit, FPVector2{}, events);
    }
  }
  return current;
}

}  // namespace bc::fw

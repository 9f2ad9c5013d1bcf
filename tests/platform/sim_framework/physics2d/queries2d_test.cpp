/*
 * Checks the overlap and ray queries against small hand-placed scenes. Each test fills a Field,
 * which turns transforms, colliders and bodies into the proxies that the queries read, then
 * compares the entity indices of the hits with an expected list. The lists are compared in order,
 * so they check sorting as well as filtering. Distances and points are fixed-point values compared
 * without a tolerance.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/sim_framework/physics2d/collider_proxy2d.h"
#include "platform/sim_framework/physics2d/physics_layers2d.h"

namespace bc::fw {
namespace {

FP Dec(int64_t tenths) { return FP::FromFraction(tenths, 10); }
FPVector2 V(FP x, FP y) { return {x, y}; }

// The constants below look up their numbers in this table while they are initialised, so it must
// stay above them: within one source file such objects are set up in the order they are written.
const PhysicsLayers2D kLayers{"Default", "Enemy", "Boss", "Character", "Wall", "Enemy_BreakableProjectile"};
const int32_t kEnemy = kLayers.NameToLayer("Enemy");
const int32_t kBoss = kLayers.NameToLayer("Boss");
const int32_t kCharacter = kLayers.NameToLayer("Character");
const int32_t kWall = kLayers.NameToLayer("Wall");
const int32_t kProjectile = kLayers.NameToLayer("Enemy_BreakableProjectile");

// Colliders of a small battlefield, given in entity order.
class Field {
 public:
  int32_t Circle(FPVector2 at, FP radius, int32_t layer, const PhysicsBody2D* body = nullptr, bool trigger = false) {
    return Add(Transform2D::Create(at), PhysicsCollider2D::CreateCircle(radius, layer, trigger), body);
  }
  int32_t Box(FPVector2 at, FPVector2 extents, FP rotation, int32_t layer) {
    return Add(Transform2D::Create(at), PhysicsCollider2D::CreateBox(extents, rotation, layer), nullptr);
  }
  int32_t Add(const Transform2D& t, const PhysicsCollider2D& c, const PhysicsBody2D* body) {
    // Indices start at 1 and grow with each call, so the order of calls in a test also decides
    // ties.
    int32_t index = static_cast<int32_t>(proxies_.size()) + 1;
    proxies_.push_back(MakeColliderProxy(EntityRef{index, 1}, t, c, body));
    return index;
  }
  const std::vector<ColliderProxy2D>& Proxies() const { return proxies_; }

 private:
  std::vector<ColliderProxy2D> proxies_;
};

std::vector<int32_t> Indices(const std::vector<Hit2D>& hits) {
  std::vector<int32_t> out;
  for (const Hit2D& h : hits) out.push_back(h.Entity.Index);
  return out;
}

const PhysicsBody2D kDynamic = PhysicsBody2D::CreateDynamic();
const PhysicsBody2D kKinematic = PhysicsBody2D::CreateKinematic();

TEST(Queries2D, OverlapCircleFiltersByMaskAndSortsByDistanceThenIndex) {
  Field f;
  // Touching counts as overlap: the centre is 4 away from the query centre, and the radii 3 and 1
  // add up to exactly 4.
  int32_t far = f.Circle(V(4, 0), 1, kEnemy, &kDynamic);
  int32_t boss = f.Circle(V(0, 2), 1, kBoss, &kDynamic);
  int32_t hero = f.Circle(V(1, 0), Dec(5), kCharacter);
  int32_t near = f.Circle(V(2, 0), 1, kEnemy, &kDynamic);
  int32_t tie = f.Circle(V(-2, 0), 1, kEnemy, &kDynamic);
  f.Circle(V(8, 0), 1, kEnemy, &kDynamic);  // out of reach
  geometry2d::Circle query{V(0, 0), 3};

  uint32_t enemies = kLayers.GetMask({"Enemy", "Boss"});
  // boss, near and tie are all 2 away, so their indices 2, 4 and 5 decide; far comes last at 4
  // although it was added first.
  EXPECT_EQ(Indices(OverlapCircle(f.Proxies(), query, enemies, QueryKinds2D::All)),
            (std::vector<int32_t>{boss, near, tie, far}));
  EXPECT_EQ(Indices(OverlapCircle(f.Proxies(), query, kLayers.GetMask({"Character"}), QueryKinds2D::All)),
            (std::vector<int32_t>{hero}));
  EXPECT_EQ(Indices(OverlapCircle(f.Proxies(), query, PhysicsLayers2D::kAllLayers, QueryKinds2D::All)),
            (std::vector<int32_t>{hero, boss, near, tie, far}));
  std::vector<Hit2D> hits = OverlapCircle(f.Proxies(), query, enemies, QueryKinds2D::All);
  // Distance and Point go by the centre of the circle that was hit, not by its edge: near is
  // centred on (2, 0), while its closest edge point is (1, 0).
  EXPECT_EQ(hits[1].Distance, FP(2));
  EXPECT_EQ(hits[1].Point, V(2, 0));
}

TEST(Queries2D, KindsSelectStaticKinematicDynamicAndTriggers) {
  Field f;
  int32_t wall = f.Circle(V(1, 0), 1, kEnemy);
  int32_t kinematic = f.Circle(V(2, 0), 1, kEnemy, &kKinematic);
  int32_t dynamic = f.Circle(V(3, 0), 1, kEnemy, &kDynamic);
  // This one has no body either, yet the Static query below leaves it out: a trigger is found
  // through the Triggers kind.
  int32_t trigger = f.Circle(V(4, 0), 1, kEnemy, nullptr, true);
  PhysicsBody2D off = PhysicsBody2D::CreateDynamic();
  off.SetEnabled(false);
  int32_t sleeping = f.Circle(V(5, 0), 1, kEnemy, &off);
  geometry2d::Circle query{V(0, 0), 10};
  auto find = [&](uint32_t kinds) { return Indices(OverlapCircle(f.Proxies(), query, ~0u, kinds)); };
  EXPECT_EQ(find(QueryKinds2D::All), (std::vector<int32_t>{wall, kinematic, dynamic, trigger, sleeping}));
  EXPECT_EQ(find(QueryKinds2D::Static), (std::vector<int32_t>{wall, sleeping})) << "a switched-off body is static";
  EXPECT_EQ(find(QueryKinds2D::Kinematic), (std::vector<int32_t>{kinematic}));
  EXPECT_EQ(find(QueryKinds2D::Dynamic), (std::vector<int32_t>{dynamic}));
  EXPECT_EQ(find(QueryKinds2D::Triggers), (std::vector<int32_t>{trigger}));
  EXPECT_EQ(find(QueryKinds2D::All & ~QueryKinds2D::Triggers),
            (std::vector<int32_t>{wall, kinematic, dynamic, sleeping}));
}

TEST(Queries2D, OverlapBoxUsesTheTurnedShape) {
  Field f;
  int32_t onAxis = f.Circle(V(0, 3), Dec(5), kCharacter);
  int32_t offAxis = f.Circle(V(2, 2), Dec(5), kCharacter);
  // A bar 1 wide and 8 long along y; turned by 45 degrees it covers (2, 2).
  geometry2d::Box upright = geometry2d::Box::Make(V(0, 0), V(Dec(5), 4), FP::_0);
  // The minus sign tips the upper end of the bar towards (2, 2), which then lies on its long axis,
  // 2.83 from the centre and within the half length of 4. (0, 3) is now 2.12 off that axis, more
  // than the half width 0.5 plus the radius 0.5.
  geometry2d::Box turned = geometry2d::Box::Make(V(0, 0), V(Dec(5), 4), -FP::PiOver2 / FP::_2);
  EXPECT_EQ(Indices(OverlapBox(f.Proxies(), upright, ~0u, QueryKinds2D::All)), (std::vector<int32_t>{onAxis}));
  EXPECT_EQ(Indices(OverlapBox(f.Proxies(), turned, ~0u, QueryKinds2D::All)), (std::vector<int32_t>{offAxis}));
}

TEST(Queries2D, ColliderOffsetsAndBoxesTurnWithTheTransform) {
  Field f;
  Transform2D turned = Transform2D::Create(V(0, 0), FP::PiOver2);
  // Offset (2, 0) turned a quarter lands near (0, 2).
  int32_t offset = f.Add(turned, PhysicsCollider2D::CreateCircle(Dec(5), kEnemy, false, V(2, 0)), nullptr);
  // A long box along x, turned a quarter, runs along y.
  int32_t bar = f.Add(Transform2D::Create(V(10, 0), FP::PiOver2),
                      PhysicsCollider2D::CreateBox(V(3, Dec(2)), FP::_0, kWall), nullptr);
  EXPECT_EQ(Indices(OverlapCircle(f.Proxies(), {V(0, 2), Dec(1)}, ~0u, QueryKinds2D::All)),
            (std::vector<int32_t>{offset}));
  // The turned bar covers x from 9.8 to 10.2 and y from -3 to 3, so this probe is inside. Unturned
  // it would cover x from 7 to 13, which the empty result at (12.5, 0) rules out.
  EXPECT_EQ(Indices(OverlapCircle(f.Proxies(), {V(10, Dec(25)), Dec(1)}, ~0u, QueryKinds2D::All)),
            (std::vector<int32_t>{bar}));
  EXPECT_TRUE(OverlapCircle(f.Proxies(), {V(Dec(125), 0), Dec(1)}, ~0u, QueryKinds2D::All).empty());
}

TEST(Queries2D, RaysFindTheFirstHitAndAllHitsThroughTheMask) {
  Field f;
  int32_t enemyNear = f.Circle(V(3, 0), 1, kEnemy, &kDynamic);
  int32_t hero = f.Circle(V(5, 0), Dec(5), kCharacter);
  int32_t enemyFar = f.Circle(V(7, 0), 1, kEnemy, &kDynamic);
  int32_t wall = f.Box(V(10, 0), V(Dec(5), 10), FP::_0, kWall);
  // The ray only grazes this circle, whose centre is 0.5 above it with radius 0.5. That still
  // counts as a hit at distance 4, between enemyNear at 2 and hero at 4.5, even though shot has
  // the highest index.
  int32_t shot = f.Circle(V(4, Dec(5)), Dec(5), kProjectile, nullptr, true);
  geometry2d::Ray ray{V(0, 0), V(1, 0), 20};

  std::optional<Hit2D> toWall = RaycastFirst(f.Proxies(), ray, kLayers.GetMask({"Wall"}), QueryKinds2D::All);
  ASSERT_TRUE(toWall);
  EXPECT_EQ(toWall->Entity.Index, wall);
  // The wall is centred on x = 10 with a half width of 0.5, so the ray enters at 9.5. Nearer
  // circles outside the mask do not block it.
  EXPECT_EQ(toWall->Distance, Dec(95));
  EXPECT_EQ(toWall->Point, V(Dec(95), 0));
  EXPECT_EQ(toWall->Normal, V(-1, 0));

  std::vector<Hit2D> all = RaycastAll(f.Proxies(), ray, PhysicsLayers2D::kAllLayers, QueryKinds2D::All);
  EXPECT_EQ(Indices(all), (std::vector<int32_t>{enemyNear, shot, hero, enemyFar, wall}));
  EXPECT_EQ(Indices(RaycastAll(f.Proxies(), ray, kLayers.GetMask({"Enemy"}), QueryKinds2D::All)),
            (std::vector<int32_t>{enemyNear, enemyFar}));
  EXPECT_EQ(Indices(RaycastAll(f.Proxies(), ray, PhysicsLayers2D::kAllLayers, QueryKinds2D::All & ~QueryKinds2D::Triggers)),
            (std::vector<int32_t>{enemyNear, hero, enemyFar, wall}));
  // The first surface is at distance 2, so a ray of length 1.9 ends just short of it.
  EXPECT_FALSE(RaycastFirst(f.Proxies(), geometry2d::Ray{V(0, 0), V(1, 0), Dec(19)}, ~0u, QueryKinds2D::All));
  EXPECT_FALSE(RaycastFirst(f.Proxies(), geometry2d::Ray{V(0, 0), V(-1, 0), 20}, ~0u, QueryKinds2D::All));
}

TEST(Queries2D, EqualRayDistancesGoByEntityIndex) {
  Field f;
  int32_t upper = f.Circle(V(5, 1), 1, kEnemy);
  int32_t lower = f.Circle(V(5, -1), 1, kEnemy);
  // Both circles touch the x axis at (5, 0), which makes both distances 5 and leaves the order to
  // the index.
  std::vector<Hit2D> hits = RaycastAll(f.Proxies(), {V(0, 0), V(1, 0), 10}, ~0u, QueryKinds2D::All);
  EXPECT_EQ(Indices(hits), (std::vector<int32_t>{upper, lower}));
  EXPECT_EQ(hits[0].Distance, hits[1].Distance);
}

}  // namespace
}  // namespace bc::fw

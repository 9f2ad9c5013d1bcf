/*
 * Checks the battle's shared helpers for number conversion, layer masks, circle geometry, fan
 * searches and random draws. The plain tests call the static functions directly, while those on
 * SectorSearchTest go through a BattleFixture frame, whose enemies, rules and random state they
 * set up first. Expected fixed-point numbers are compared raw where rounding matters, 65536 raw
 * units being 1. The random tests rely on a fresh frame and on copies of its generator, so a draw
 * made earlier would change what they compare.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "battle_fixture.h"
#include "sim/state/tools.h"

namespace bc::sim::testing {
namespace {

TEST(ConvertToFPTest, RoundsToTwoDecimalsThenToTheNearestRawUnit) {
  struct Case {
    float value;
    std::int64_t raw;
  };
  // Two roundings follow each other: 0.125 becomes 0.13 (halves go away from zero), and 0.13 *
  // 65536 = 8519.68 becomes 8520. Rounding straight to raw units would give 8192 instead.
  const Case cases[] = {
      {0.3f, 19661}, {0.5f, 32768}, {1.25f, 81920}, {0.125f, 8520}, {-1.5f, -98304}, {0.0f, 0}, {-0.004f, 0},
      {2.0f, 131072}, {0.995f, 65536},  // "1" after the carry
      {-0.125f, -8520}, {12.345f, 809370},
      // The shortest text of 1.005f is "1.005", which rounds to "1.01"
      // (the float's exact value, 1.00499999..., would give "1" and 65536).
      {1.005f, 66191},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Tools::ConvertToFP(c.value).Raw(), c.raw) << c.value;
  }
}

TEST(ConvertToFPTest, NonFiniteInputHasADefinedValue) {
  EXPECT_EQ(Tools::ConvertToFP(std::nanf("")), FP::_0);
  EXPECT_EQ(Tools::ConvertToFP(INFINITY), FP::MaxValue);
  EXPECT_EQ(Tools::ConvertToFP(-INFINITY), FP::MinValue);
  // A finite value beyond the fixed-point range is clamped like infinity instead of wrapping.
  EXPECT_EQ(Tools::ConvertToFP(1e30f), FP::MaxValue);
}

TEST(GetMaskTest, NamesTheLayersOfEachKind) {
  const auto bit = [](const char* name) { return fw::PhysicsLayers2D::LayerBit(BattleLayers().NameToLayer(name)); };
  EXPECT_EQ(Tools::GetMask(MaskType::Enemy), bit("Enemy") | bit("Boss"));
  EXPECT_EQ(Tools::GetMask(MaskType::OnlyEnemy), bit("Enemy"));
  EXPECT_EQ(Tools::GetMask(MaskType::OnlyBoss), bit("Boss"));
  EXPECT_EQ(Tools::GetMask(MaskType::Character), bit("Character"));
  EXPECT_EQ(Tools::GetMask(MaskType::Wall), bit("Wall"));
  EXPECT_EQ(Tools::GetMask(MaskType::BreakableProjectile), bit("Enemy_BreakableProjectile"));
  EXPECT_EQ(Tools::GetMask(static_cast<MaskType>(9)), 0xFFFFFFFFu);
}

// The result has two levels: no value means the circles are apart, while an empty list means one
// lies within the other. Callers have to test has_value() before they read the points.
TEST(CircleIntersectionTest, TellsApartCrossingAndInside) {
  // Apart.
  EXPECT_FALSE(Tools::GetCircleIntersectionVector({FP(0), FP(0)}, FP(1), {FP(3), FP(0)}, FP(1)).has_value());
  // One inside the other.
  auto inside = Tools::GetCircleIntersectionVector({FP(0), FP(0)}, FP(5), {FP(1), FP(0)}, FP(1));
  ASSERT_TRUE(inside.has_value());
  EXPECT_TRUE(inside->empty());
  // Equal circles: inside, no division by zero.
  auto same = Tools::GetCircleIntersectionVector({FP(2), FP(3)}, FP(1), {FP(2), FP(3)}, FP(1));
  ASSERT_TRUE(same.has_value());
  EXPECT_TRUE(same->empty());
  // Touching from outside: one point.
  auto touch = Tools::GetCircleIntersectionVector({FP(0), FP(0)}, FP(1), {FP(2), FP(0)}, FP(1));
  ASSERT_TRUE(touch.has_value());
  ASSERT_EQ(touch->size(), 1u);
  EXPECT_EQ((*touch)[0], FPVector2(FP(1), FP(0)));
  // Crossing: two points, mirror images over the centre line.
  auto cross = Tools::GetCircleIntersectionVector({FP(0), FP(0)}, FP(2), {FP(2), FP(0)}, FP(2));
  ASSERT_TRUE(cross.has_value());
  ASSERT_EQ(cross->size(), 2u);
  EXPECT_EQ((*cross)[0].X, FP(1));
  EXPECT_EQ((*cross)[0].Y, -(*cross)[1].Y);
  // With radii 2 and centres 2 apart, the points lie at x = 1 and y = +-sqrt(4 - 1). The tolerance
  // absorbs the error of the fixed-point root.
  EXPECT_NEAR(static_cast<double>(fw::FPMath::Abs((*cross)[0].Y).Raw()) / 65536.0, std::sqrt(3.0), 0.001);
}

FPVector2 AtDegrees(double degrees, double distance) {
  return FPVector2::Rotate(FPVector2::Up(), Fp(degrees) * FP::Deg2Rad) * Fp(distance);
}

class SectorSearchTest : public ::testing::Test, public BattleFixture {
 protected:
  // The fan has its apex at the origin, points up and reaches 5; an opening of 90 means 45 degrees
  // to either side.
  std::vector<EntityRef> Search() {
    return Tools::GetCirculerSectorEntityList(F(), FPVector2::Zero(), FPVector2::Up(), FP(5), FP(90), MaskType::Enemy);
  }
};

TEST_F(SectorSearchTest, AFanTakesWhatItsArcAndItsEdgesReach) {
  const EntityRef in44 = AddEnemy(AtDegrees(44, 5), Fp(0.5));
  // This body also overlaps the fan's edge, but it crosses the arc as well (4.5 to 5.5 from the
  // apex), and then the centre's angle decides: 46 is over 45. The edge test that admits the enemy
  // at 50 degrees is for bodies wholly within range.
  const EntityRef out46 = AddEnemy(AtDegrees(-46, 5), Fp(0.5));
  // Wholly inside the attack circle, centre outside the opening, body across the +45 degree edge.
  const EntityRef edge = AddEnemy(AtDegrees(50, 3), Fp(0.6));
  // Wholly inside, centre outside, away from both edges.
  const EntityRef wide = AddEnemy(AtDegrees(-80, 3), Fp(0.5));
  // Inside the opening but beyond range + radius.
  const EntityRef far = AddEnemy(AtDegrees(0, 6), Fp(0.5));
  const EntityRef boss = AddEnemy(AtDegrees(10, 2), Fp(0.5), "Boss");
  (void)out46;
  (void)wide;
  (void)far;
  // In the order of the physics query: nearest first.
  EXPECT_EQ(Search(), (std::vector<EntityRef>{boss, edge, in44}));
}

TEST_F(SectorSearchTest, ADeadOrModelLessCandidateIsSkippedNotTheEndOfTheSearch) {
  // The three unusable candidates stand at distance 2 and the live one at 3. The query returns the
  // nearest first, so a loop that stopped at a bad candidate would never reach the live one.
  const EntityRef dead = AddEnemy(AtDegrees(0, 2), Fp(0.5));
  const EntityRef bare = AddEnemy(AtDegrees(5, 2), Fp(0.5));
  const EntityRef zero = AddEnemy(AtDegrees(-5, 2), FP::_0);
  const EntityRef live = AddEnemy(AtDegrees(10, 3), Fp(0.5));
  rules->dead.push_back(dead);
  rules->noModel.push_back(bare);
  (void)zero;
  EXPECT_EQ(Search(), std::vector<EntityRef>{live});
}

TEST_F(SectorSearchTest, CharactersAreFoundByTheirCircleCollider) {
  // The fixture's heroes stand at (-1, 0) and (1, 0); a fan pointing right takes only the second.
  const auto found = Tools::GetCirculerSectorEntityList(F(), FPVector2::Zero(), FPVector2::Right(), FP(3), FP(60), MaskType::Character);
  EXPECT_EQ(found, std::vector<EntityRef>{G().Characters[1]});
}

TEST_F(SectorSearchTest, AngleTestHasAnAnswerForATargetOnTheApex) {
  const EntityRef e = AddEnemy(FPVector2::Zero(), Fp(0.5));
  EXPECT_EQ(Tools::CheckEntityInAngle(F(), e, FPVector2::Zero(), FPVector2::Up(), FP(10)), e);
  const EntityRef side = AddEnemy(FPVector2(FP(1), FP(0)), Fp(0.5));
  // The target is 90 degrees off the fan's direction. Half of 170 is 85 and misses it, half of 181
  // is 90.5 and takes it; 180 itself is avoided because rounding could tip it either way.
  EXPECT_TRUE(Tools::CheckEntityInAngle(F(), side, FPVector2::Zero(), FPVector2::Up(), FP(170)).IsNone());
  EXPECT_EQ(Tools::CheckEntityInAngle(F(), side, FPVector2::Zero(), FPVector2::Up(), FP(181)), side);
}

TEST_F(SectorSearchTest, RandomListIsADeterministicPermutationThatEmptiesTheInput) {
  std::vector<int> a{1, 2, 3, 4, 5, 6};
  std::vector<int> b = a;
  auto other = simulation->NewRun({7, 2, 60}, core::Json::object());
  const auto shuffledA = Tools::GetRandomList(a, F());
  const auto shuffledB = Tools::GetRandomList(b, *other);
  EXPECT_TRUE(a.empty());
  EXPECT_TRUE(b.empty());
  auto sorted = shuffledA;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  // The fixture's frame drew nothing before: same seed, same order.
  EXPECT_EQ(shuffledA, shuffledB);
}

TEST_F(SectorSearchTest, RandomPointOnCircleLiesBetweenTheRadiiAndDrawsTwice) {
  for (int i = 0; i < 50; ++i) {
    const auto before = F().RNG;
    const FPVector2 p = Tools::GetRandomPointOnCircle(F(), FP(2), FP(3));
    // Replaying one ranged and one plain draw on a copy must end in the same generator state. This
    // pins the number, kind and order of the draws, on which later random results of the battle
    // depend.
    auto replay = before;
    replay.Next(FP(2), FP(3));
    replay.Next();
    EXPECT_EQ(F().RNG, replay);
    const FP length = p.Magnitude();
    // Four raw units, about 0.00006, allow for rounding in the rotation and the length.
    EXPECT_GE(length, FP(2) - FP::FromRaw(4));
    EXPECT_LE(length, FP(3) + FP::FromRaw(4));
  }
}

}  // namespace
}  // namespace bc::sim::testing

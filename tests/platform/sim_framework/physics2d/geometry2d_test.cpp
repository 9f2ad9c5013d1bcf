/*
 * Pins down the 2D shape tests in fixed-point numbers, where shapes that exactly touch count as
 * overlapping and one raw unit more of distance does not. The overlap tests collect named cases in
 * a table that one helper compares, while the ray, penetration and bounds tests check single
 * results. Inputs are mostly whole numbers and tenths chosen so that the expected value is exact;
 * results for turned boxes involve the square root of 2 and are checked within a few raw units.
 */
#include "platform/sim_framework/physics2d/geometry2d.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace bc::fw::geometry2d {
namespace {

// Takes tenths, so Dec(25) is 2.5 and Dec(-5) is -0.5.
FP Dec(int64_t tenths) { return FP::FromFraction(tenths, 10); }
FPVector2 V(FP x, FP y) { return {x, y}; }
FP Eps() { return FP::Epsilon; }
// At this angle a box with half-size 1 becomes a diamond whose corners lie about 1.414 from its
// centre and whose faces lie 1 away.
const FP kQuarterTurn = FP::PiOver2 / FP::_2;  // 45 degrees

// The overlap call has already run when a case is built, so the struct holds only its result and a
// name for the failure message.
struct OverlapCase {
  std::string name;
  bool expected;
  bool actual;
};

// EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run lists every failing
// case by name.
void ExpectCases(const std::vector<OverlapCase>& cases) {
  for (const OverlapCase& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

TEST(Geometry2D, CircleAgainstCircle) {
  Circle unit{V(0, 0), 1};
  // On the diagonal the centres are sqrt(3*3 + 4*4) = 5 apart, exactly the sum of the two radii of
  // 2.5.
  ExpectCases({
      {"same centre", true, Overlaps(unit, Circle{V(0, 0), 1})},
      {"touching on x", true, Overlaps(unit, Circle{V(2, 0), 1})},
      {"one raw unit apart", false, Overlaps(unit, Circle{V(FP(2) + Eps(), 0), 1})},
      {"touching on a 3-4-5 diagonal", true, Overlaps(Circle{V(0, 0), Dec(25)}, Circle{V(3, 4), Dec(25)})},
      {"just apart on the diagonal", false, Overlaps(Circle{V(0, 0), Dec(25)}, Circle{V(3, FP(4) + Eps()), Dec(25)})},
      {"small inside large", true, Overlaps(Circle{V(0, 0), 10}, Circle{V(3, 3), Dec(1)})},
      {"far apart", false, Overlaps(unit, Circle{V(-40, 25), 3})},
  });
}

TEST(Geometry2D, CircleAgainstBox) {
  // The second argument holds half-sizes: this box spans x -2 to 2 and y -1 to 1. Its corner (2,
  // 1) is 3 and 4 away from (5, 5), so a circle of radius 5 there just touches.
  Box wide = Box::Make(V(0, 0), V(2, 1), 0);
  Box square = Box::Make(V(0, 0), V(1, 1), 0);
  // The diamond reaches up to 1.414, so it meets a circle whose lowest point is 1.2, while the
  // square ends at 1. Towards (1, 1) its face is only 1 from the centre, leaving a gap of about
  // 0.41.
  Box diamond = Box::Make(V(0, 0), V(1, 1), kQuarterTurn);
  ExpectCases({
      {"centre inside", true, Overlaps(Circle{V(1, 0), Dec(1)}, wide)},
      {"touching the right face", true, Overlaps(Circle{V(3, 0), 1}, wide)},
      {"one raw unit off the right face", false, Overlaps(Circle{V(FP(3) + Eps(), 0), 1}, wide)},
      {"touching the corner on a 3-4-5 line", true, Overlaps(Circle{V(5, 5), 5}, wide)},
      {"short of the corner", false, Overlaps(Circle{V(5, 5), FP(5) - Eps()}, wide)},
      {"near the top edge of the square", false, Overlaps(Circle{V(0, Dec(13)), Dec(1)}, square)},
      {"turned corner reaches up", true, Overlaps(Circle{V(0, Dec(13)), Dec(1)}, diamond)},
      {"on the square's corner", true, Overlaps(Circle{V(1, 1), Dec(1)}, square)},
      {"turned box leaves that corner empty", false, Overlaps(Circle{V(1, 1), Dec(1)}, diamond)},
      {"turned box, far side", false, Overlaps(Circle{V(-3, 0), 1}, diamond)},
  });
}

TEST(Geometry2D, BoxAgainstBox) {
  Box a = Box::Make(V(0, 0), V(1, 1), 0);
  // At distance 2.3 two unturned boxes reach 1 + 1 = 2 and miss, but a turned one reaches 1 +
  // 1.414 and hits. In the diagonal case the centres are about 3.11 apart, against a reach of
  // 1.414 + 1.
  ExpectCases({
      {"identical", true, Overlaps(a, a)},
      {"touching faces", true, Overlaps(a, Box::Make(V(2, 0), V(1, 1), 0))},
      {"one raw unit apart", false, Overlaps(a, Box::Make(V(FP(2) + Eps(), 0), V(1, 1), 0))},
      {"apart unturned", false, Overlaps(a, Box::Make(V(Dec(23), 0), V(1, 1), 0))},
      {"turned corner reaches in", true, Overlaps(a, Box::Make(V(Dec(23), 0), V(1, 1), kQuarterTurn))},
      // Bounds overlap, but the diagonal separates them.
      {"corner to corner, diagonal gap", false, Overlaps(a, Box::Make(V(Dec(22), Dec(22)), V(1, 1), kQuarterTurn))},
      {"thin bar across", true, Overlaps(a, Box::Make(V(0, 0), V(10, Dec(1)), kQuarterTurn))},
  });
}

// The tolerance counts raw units, 65536 to one whole unit, so 8 allows about 0.00012.
void ExpectNear(FP actual, FP expected, int64_t rawTolerance, const std::string& what) {
  EXPECT_LE(std::abs(actual.Raw() - expected.Raw()), rawTolerance)
      << what << ": " << actual.Raw() << " vs " << expected.Raw();
}

TEST(Geometry2D, RayAgainstCircle) {
  Circle c{V(0, 0), 1};
  // Origin, direction and greatest distance: from x = -5 the surface at x = -1 is 4 away.
  Ray right{V(-5, 0), V(1, 0), 10};
  std::optional<RayHit> hit = Raycast(right, c);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->Distance, FP(4));
  EXPECT_EQ(hit->Point, V(-1, 0));
  EXPECT_EQ(hit->Normal, V(-1, 0));

  EXPECT_TRUE(Raycast(Ray{V(-5, 0), V(1, 0), 4}, c)) << "reaching exactly the surface";
  EXPECT_FALSE(Raycast(Ray{V(-5, 0), V(1, 0), FP(4) - Eps()}, c)) << "one raw unit short";
  EXPECT_FALSE(Raycast(Ray{V(-5, 0), V(-1, 0), 10}, c)) << "pointing away";
  EXPECT_FALSE(Raycast(Ray{V(-5, Dec(11)), V(1, 0), 10}, c)) << "passing above";

  std::optional<RayHit> tangent = Raycast(Ray{V(-5, 1), V(1, 0), 10}, c);
  ASSERT_TRUE(tangent) << "grazing the top";
  EXPECT_EQ(tangent->Distance, FP(5));

  // A ray that starts inside hits at once, at distance 0 and at its own origin.
  std::optional<RayHit> inside = Raycast(Ray{V(Dec(5), 0), V(0, 1), 10}, c);
  ASSERT_TRUE(inside);
  EXPECT_EQ(inside->Distance, FP::_0);
  EXPECT_EQ(inside->Point, V(Dec(5), 0));
}

TEST(Geometry2D, RayAgainstBox) {
  // Spans x 2 to 4 and y -2 to 2, so the near face is 2 from the origin and the top face 3 below
  // (3, 5).
  Box b = Box::Make(V(3, 0), V(1, 2), 0);
  std::optional<RayHit> hit = Raycast(Ray{V(0, 0), V(1, 0), 10}, b);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->Distance, FP(2));
  EXPECT_EQ(hit->Normal, V(-1, 0));

  std::optional<RayHit> fromAbove = Raycast(Ray{V(3, 5), V(0, -1), 10}, b);
  ASSERT_TRUE(fromAbove);
  EXPECT_EQ(fromAbove->Distance, FP(3));
  EXPECT_EQ(fromAbove->Normal, V(0, 1));

  EXPECT_FALSE(Raycast(Ray{V(0, 3), V(1, 0), 10}, b)) << "parallel, above the box";
  EXPECT_FALSE(Raycast(Ray{V(0, 0), V(1, 0), Dec(19)}, b)) << "too short";
  EXPECT_FALSE(Raycast(Ray{V(5, 0), V(1, 0), 10}, b)) << "starting beyond, pointing away";

  std::optional<RayHit> inside = Raycast(Ray{V(3, 1), V(1, 0), 10}, b);
  ASSERT_TRUE(inside);
  EXPECT_EQ(inside->Distance, FP::_0);

  // A diamond's near corner sits sqrt(2) in front of its centre.
  Box diamond = Box::Make(V(5, 0), V(1, 1), kQuarterTurn);
  std::optional<RayHit> corner = Raycast(Ray{V(0, 0), V(1, 0), 10}, diamond);
  ASSERT_TRUE(corner);
  // 92682 is sqrt(2) in raw units, giving an expected distance of about 3.586. The turn by 45
  // degrees is rounded, hence the tolerance.
  ExpectNear(corner->Distance, FP::FromRaw(5 * 65536 - 92682), 8, "distance to the turned corner");
}

TEST(Geometry2D, CirclePenetrationGivesTheWayOut) {
  // The normal points from the second shape to the first, the way the first must move to get free.
  // The depth is 1 + 1 - 1.5 = 0.5.
  std::optional<Penetration> p = CirclePenetration(Circle{V(Dec(15), 0), 1}, Circle{V(0, 0), 1}, FP::_0);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->Normal, V(1, 0));
  EXPECT_EQ(p->Depth, Dec(5));
  EXPECT_FALSE(CirclePenetration(Circle{V(3, 0), 1}, Circle{V(0, 0), 1}, FP::_0));
  EXPECT_TRUE(CirclePenetration(Circle{V(2, 0), 1}, Circle{V(0, 0), 1}, FP::_0)) << "touching";

  Box wall = Box::Make(V(0, 0), V(1, 5), 0);
  std::optional<Penetration> face = CirclePenetration(Circle{V(Dec(15), 0), 1}, wall, FP::_0);
  ASSERT_TRUE(face);
  EXPECT_EQ(face->Normal, V(1, 0));
  EXPECT_EQ(face->Depth, Dec(5));

  // The centre is 0.5 from the left face and farther from the others. Leaving takes that 0.5 plus
  // the radius, 1.5 in all.
  std::optional<Penetration> deep = CirclePenetration(Circle{V(Dec(-5), 1), 1}, wall, FP::_0);
  ASSERT_TRUE(deep) << "centre inside the wall leaves by the nearest face";
  EXPECT_EQ(deep->Normal, V(-1, 0));
  EXPECT_EQ(deep->Depth, Dec(15));
}

TEST(Geometry2D, BoundsContainTurnedBoxes) {
  Box diamond = Box::Make(V(0, 0), V(1, 1), kQuarterTurn);
  Aabb bounds = BoundsOf(diamond);
  // 92681 is sqrt(2) in raw units rounded down, so smaller bounds would cut off a corner. The last
  // check keeps the bounds from being needlessly wide.
  EXPECT_LE(bounds.Min.X, FP::FromRaw(-92681));
  EXPECT_GE(bounds.Max.Y, FP::FromRaw(92681));
  EXPECT_LE(bounds.Max.X, FP::FromRaw(92700));
}

}  // namespace
}  // namespace bc::fw::geometry2d

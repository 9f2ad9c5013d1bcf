#include "platform/engine/scene/quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/platform/engine/scene/vector_near.h"

namespace bc::engine {
namespace {

constexpr float kTolerance = 1e-3f;

void ExpectNear(const Vector3& actual, const Vector3& expected) { engine::ExpectNear(actual, expected, kTolerance); }

TEST(QuaternionTest, FromUpToAPlaneDirectionIsAZTurn) {
  struct Case {
    Vector3 to;
    float z;
  };
  const Case cases[] = {
      {{1, 0, 0}, 270}, {{0, 1, 0}, 0}, {{-1, 0, 0}, 90}, {{0, -1, 0}, 180}, {{3, 3, 0}, 315}, {{-2, -2, 0}, 135},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.to.x << "," << c.to.y);
    const Vector3 angles = Quaternion::FromToRotation({0, 1, 0}, c.to).eulerAngles();
    EXPECT_NEAR(angles.x, 0, kTolerance);
    EXPECT_NEAR(angles.y, 0, kTolerance);
    // 0 and 360 are one angle; the reading must still be inside [0, 360).
    EXPECT_LT(angles.z, 360.0f);
    EXPECT_NEAR(std::fmod(angles.z - c.z + 540.0f, 360.0f) - 180.0f, 0, kTolerance);
  }
}

TEST(QuaternionTest, EulerAnglesReadBackInsideAFullTurn) {
  ExpectNear(Quaternion::Euler(0, 0, -90).eulerAngles(), {0, 0, 270});
  ExpectNear(Quaternion::Euler(30, 200, 10).eulerAngles(), {30, 200, 10});
  ExpectNear(Quaternion::Euler(-20, -45, 370).eulerAngles(), {340, 315, 10});
  // Tilted a quarter turn, z folds into y (here 30 - 40).
  ExpectNear(Quaternion::Euler(90, 30, 40).eulerAngles(), {90, 350, 0});
  const Vector3 none = Quaternion::identity().eulerAngles();
  EXPECT_FALSE(std::signbit(none.x) || std::signbit(none.y) || std::signbit(none.z));
}

TEST(QuaternionTest, EulerTurnsAboutZThenXThenY) {
  // (1,0,0) goes to (0,1,0) about z, stays there about x, then y leaves it.
  ExpectNear(Quaternion::Euler(0, 90, 90) * Vector3{1, 0, 0}, {0, 1, 0});
  // About z first, then x lifts it out of the plane.
  ExpectNear(Quaternion::Euler(90, 0, 90) * Vector3{1, 0, 0}, {0, 0, 1});
}

TEST(QuaternionTest, ProductsAxesAndInverse) {
  const Quaternion a = Quaternion::AngleAxis(30, {0, 0, 2});
  const Quaternion b = Quaternion::AngleAxis(60, {0, 0, 1});
  EXPECT_NEAR((a * b).eulerAngles().z, 90, kTolerance);
  // b first, then a: about z by 90, then about x by 90.
  const Quaternion tilt = Quaternion::AngleAxis(90, {1, 0, 0});
  ExpectNear((tilt * Quaternion::AngleAxis(90, {0, 0, 1})) * Vector3{1, 0, 0}, {0, 0, 1});
  ExpectNear(a.Inverse() * (a * Vector3{2, 5, -1}), {2, 5, -1});
  EXPECT_EQ(Quaternion::AngleAxis(45, {0, 0, 0}), Quaternion::identity());
  EXPECT_EQ(Quaternion::FromToRotation({0, 0, 0}, {1, 0, 0}), Quaternion::identity());
  // Opposite directions off the plane still give a half turn.
  ExpectNear(Quaternion::FromToRotation({0, 0, 1}, {0, 0, -1}) * Vector3{0, 0, 1}, {0, 0, -1});
}

}  // namespace
}  // namespace bc::engine

#pragma once

#include <gtest/gtest.h>

#include "platform/engine/scene/vector3.h"

namespace bc::engine {

// Float placements come out of trigonometry; compare them component-wise.
inline void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace bc::engine

/*
 * Checks that random draws repeat for a given seed and stay within their bounds. Each test seeds
 * the shared generator first, so its draws do not depend on what ran before.
 */
#include "platform/engine/random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace bc::engine {
namespace {

std::vector<float> Draws(std::uint32_t seed) {
  Random::InitState(seed);
  // A braced list is evaluated left to right, so the three draws always use the generator in the
  // same order.
  return {Random::value(), Random::Range(-5.0f, 5.0f), static_cast<float>(Random::Range(0, 1000))};
}

TEST(Random, TheSameSeedGivesTheSameValues) {
  EXPECT_EQ(Draws(42), Draws(42));
  EXPECT_NE(Draws(42), Draws(43));
}

TEST(Random, RangesStayInsideTheirBounds) {
  Random::InitState(7);
  std::set<int> ints;
  for (int i = 0; i < 2000; ++i) {
    const float f = Random::Range(2.0f, 3.0f);
    ASSERT_GE(f, 2.0f);
    ASSERT_LE(f, 3.0f);
    ints.insert(Random::Range(-2, 3));
    const Vector2 p = Random::insideUnitCircle();
    ASSERT_LE(p.x * p.x + p.y * p.y, 1.0f);
  }
  EXPECT_EQ(ints, (std::set<int>{-2, -1, 0, 1, 2})) << "the upper bound is excluded, every other value drawn";
  // Equal bounds return that bound instead of failing on an empty range.
  EXPECT_EQ(Random::Range(4, 4), 4);
  for (int i = 0; i < 100; ++i) {
    // With reversed bounds the first is still included and the second excluded, so 3 to 1 gives 3
    // or 2.
    const int down = Random::Range(3, 1);
    ASSERT_TRUE(down == 3 || down == 2) << down;
  }
}

}  // namespace
}  // namespace bc::engine

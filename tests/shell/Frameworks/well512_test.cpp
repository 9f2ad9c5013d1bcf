#include "shell/Frameworks/well512.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/core/date_time.h"
#include "platform/core/device_clock.h"
#include "platform/core/errors.h"
#include "platform/core/statics.h"

namespace bc::shell {
namespace {

// Multiples of the golden ratio constant: every word and bit position differs.
Well512::State Pinned() {
  Well512::State state{};
  for (std::uint32_t i = 0; i < 16; ++i) state[i] = 0x9E3779B9u * (i + 1);
  return state;
}

TEST(Well512, PinnedStateGivesTheKnownSequence) {
  Well512::SetStateForTest(Pinned(), 0);
  EXPECT_EQ(Well512::Next(), 0x765AD992u);
  EXPECT_EQ(Well512::Next(), 0x487E1E62u);
  EXPECT_EQ(Well512::Next(), 0xBBF7FFF7u);
  EXPECT_EQ(Well512::Next(), 0xEE0F9354u);
  EXPECT_EQ(Well512::IndexForTest(), 12u);
  const Well512::State after{0x3AA6D5C5, 0x3C6EF372, 0xDAA66D2B, 0x78DDE6E4, 0x1715609D, 0xB54CDA56,
                             0x5384540F, 0xF1BBCDC8, 0x8FF34781, 0x2E2AC13A, 0xCC623AF3, 0x6A99B4AC,
                             0xEE0F9354, 0xC6956181, 0x1776507F, 0xBFC9CE1E};
  EXPECT_EQ(Well512::StateForTest(), after);
}

TEST(Well512, RangesAndTheirContract) {
  Well512::SetStateForTest(Pinned(), 0);
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(Well512::Next(1), 0u);
    EXPECT_EQ(Well512::Next(5, 6), 5u);
    EXPECT_LT(Well512::Next(7), 7u);
    // The span of the whole 32-bit range needs the 64-bit remainder.
    const auto wide = static_cast<std::int32_t>(Well512::Next(INT32_MIN, INT32_MAX));
    EXPECT_LT(wide, INT32_MAX);
  }
  EXPECT_THROW(Well512::Next(0), core::ArgumentOutOfRangeException);
  EXPECT_THROW(Well512::Next(3, 3), core::ArgumentOutOfRangeException);
}

// The state a fresh process would seed at that second of the device clock.
Well512::State SeededAt(int second) {
  core::ResetAllStatics();
  core::DeviceClock::SetSource(
      [second] { return core::DateTime::Create(2024, 1, 2, 3, 4, second, 0, core::DateTimeKind::Utc); });
  return Well512::StateForTest();
}

TEST(Well512, FirstUseSeedsFromTheDeviceClock) {
  const Well512::State seeded = SeededAt(5);
  for (std::uint32_t word : seeded) EXPECT_LT(word, 0x80000000u);  // non-negative 31-bit seeds
  EXPECT_EQ(std::set<std::uint32_t>(seeded.begin(), seeded.end()).size(), 16u);
  EXPECT_EQ(Well512::IndexForTest(), 0u);
  EXPECT_EQ(SeededAt(5), seeded);
  EXPECT_NE(SeededAt(6), seeded);
}

}  // namespace
}  // namespace bc::shell

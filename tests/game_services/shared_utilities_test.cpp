/*
 * Checks the helpers shared by game code: the random generator, the shuffle and list helpers, the
 * clock wrapper and the relay error constants. The generator is tested both as separate instances
 * and through its shared base instance, which the static draws and Shuffle use. Tests that depend
 * on the shared instance first set it, or reset all statics, so their draws do not depend on what
 * ran before. The relay constants are compared at compile time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "game_services/common/enumerable_extensions.h"
#include "game_services/common/relay_error_code.h"
#include "platform/core/errors.h"
#include "platform/core/statics.h"
#include "platform/relay/relay_types.h"
#include "shell/Common/time_wrapper.h"
#include "shell/Common/well512.h"
#include "support/time/time_zones.h"
#include "tests/game_services/records_fixture.h"

namespace bc::game_services::test {
namespace {

using shell::shared::TimeWrapper;
using shell::shared::Well512;

TEST(SharedWell512, SeededGeneratorGivesTheKnownSequence) {
  // Values of an independent model of the seeding and of the step.
  const auto generator = Well512::Create(12345);
  // The product is 595905495, already below 2^31 - 1, so the first word shows the multiplier
  // without a reduction.
  EXPECT_EQ(generator->state()[0], 0x2384CBD7u);  // 48271 * 12345 mod (2^31 - 1)
  EXPECT_EQ(generator->Next(), 0x086D7F4Cu);
  EXPECT_EQ(generator->Next(), 0x23C6CC4Au);
  EXPECT_EQ(generator->Next(), 0x90BD1E59u);
  EXPECT_EQ(generator->Next(), 0xAF397018u);
  // The index moves down by one per draw and wraps at the bottom: 0, 15, 14, 13, 12 after four
  // draws.
  EXPECT_EQ(generator->index(), 12u);

  // The same seed replays the sequence; the next seed does not.
  const auto again = Well512::Create(12345);
  EXPECT_EQ(again->Next(), 0x086D7F4Cu);
  EXPECT_NE(Well512::Create(12346)->Next(), 0x086D7F4Cu);
  // Seed words lie in 0 ... 2^31 - 2, a seed of 0 included.
  const auto zeroSeeded = Well512::Create(0);
  for (std::uint32_t word : zeroSeeded->state()) EXPECT_LT(word, 0x7FFFFFFFu);
}

TEST(SharedWell512, OneStepByHandShowsTheMaskApplied) {
  // s[0] = 1, all else 0, index 0:
  //   b = 1 ^ (1 << 16) = 0x00010001, c = 0, s[0] = 0x00010001
  //   a << 5 = 0x00200020; masked with 0xDA442D20 only 0x00000020 is left, so d = 0x00010021
  //   (unmasked it would be 0x00210021)
  //   index 15: s[15] = 0 ^ b ^ d ^ 0 ^ (b << 18 = 0x00040000) ^ 0 = 0x00040020
  Well512::State state{};
  state[0] = 1;
  Well512 generator(state, 0);
  EXPECT_EQ(generator.Next(), 0x00040020u);
  EXPECT_EQ(generator.index(), 15u);
  EXPECT_EQ(generator.state()[0], 0x00010001u);
  // The state has 16 words, so 15 is the last valid index.
  EXPECT_THROW(Well512(state, 16), core::ArgumentOutOfRangeException);
}

TEST(SharedWell512, RangesStayWithinTheirBounds) {
  // BasisPoint draws from the shared instance; a fixed seed makes the extremes found below the
  // same in each run.
  Well512::SetBaseInstanceForTest(Well512::Create(7));
  std::int32_t low = INT32_MAX;
  std::int32_t high = INT32_MIN;
  for (int i = 0; i < 100000; ++i) {
    const std::int32_t point = Well512::BasisPoint();
    low = std::min(low, point);
    high = std::max(high, point);
  }
  // Both ends are included, 1 as well as 10000. With about ten draws per value the fixed sequence
  // reaches both.
  EXPECT_EQ(low, 1);
  EXPECT_EQ(high, 10000);

  Well512 generator(Well512::Create(9)->state(), 0);
  for (int i = 0; i < 1000; ++i) {
    // The upper bound is exclusive, so 9999998 is the highest value that can come out.
    const std::int32_t name = generator.NextSelf(1000000, 9999999);
    EXPECT_GE(name, 1000000);
    EXPECT_LE(name, 9999998);
    // The widest span needs more than 32 signed bits; the result stays below the top.
    EXPECT_LT(generator.NextSelf(INT32_MIN, INT32_MAX), INT32_MAX);
    // A span of one leaves a single possible result, the lower bound.
    EXPECT_EQ(generator.NextSelf(-5, -4), -5);
    EXPECT_LT(generator.NextSelf(3), 3);
  }
  // An empty range, a top of 0 or equal bounds, is refused with an exception, as there is no value
  // to return.
  EXPECT_THROW(generator.NextSelf(0), core::ArgumentOutOfRangeException);
  EXPECT_THROW(generator.NextSelf(4, 4), core::ArgumentOutOfRangeException);
}

TEST(SharedWell512, SharedInstanceSeedsFromTheLocalClockAndResets) {
  const auto at = core::DateTime::Create(2026, 5, 6, 7, 8, 9, 10, core::DateTimeKind::Utc);
  core::DeviceClock::SetSource([at] { return at; });
  const auto local = support::time::ToLocalFromUtc(at);
  // The seed is the low 32 bits of the local time's ticks, not of the UTC ticks.
  const auto expected = Well512::Create(static_cast<std::uint32_t>(local.Ticks()));
  EXPECT_EQ(Well512::Create()->state(), expected->state());

  std::vector<std::int32_t> first;
  for (int i = 0; i < 5; ++i) first.push_back(Well512::Next(1000));
  core::ResetAllStatics();
  // Set again before the next draw, because the new shared instance takes its seed from the clock
  // when it is created.
  core::DeviceClock::SetSource([at] { return at; });
  std::vector<std::int32_t> second;
  for (int i = 0; i < 5; ++i) second.push_back(Well512::Next(1000));
  EXPECT_EQ(first, second);  // a fresh instance, seeded the same
}

TEST(SharedEnumerableExtensions, ShuffleOfFewElements) {
  Well512::SetBaseInstanceForTest(Well512::Create(3));
  const Well512::State before = Well512::BaseInstance().state();
  std::vector<int> none;
  std::vector<int> one{4};
  EnumerableExtensions::Shuffle(none);
  EnumerableExtensions::Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{4});
  // An unchanged state proves that lists of zero or one element cost no draw, so they do not shift
  // the sequence for later users.
  EXPECT_EQ(Well512::BaseInstance().state(), before);  // nothing drawn

  bool kept = false;
  bool swapped = false;
  for (int i = 0; i < 64; ++i) {
    // A copy, so drawing from it leaves the shared instance where it was and foretells the draw
    // that Shuffle makes next.
    Well512 preview = Well512::BaseInstance();
    // Two elements take one draw from 0 to 1: a 0 turns {1, 2} into {2, 1}, a 1 keeps the order.
    const bool swaps = preview.NextSelf(2) == 0;  // k = 0 exchanges positions 1 and 0
    std::vector<int> two{1, 2};
    EnumerableExtensions::Shuffle(two);
    EXPECT_EQ(two, swaps ? (std::vector<int>{2, 1}) : (std::vector<int>{1, 2}));
    (swaps ? swapped : kept) = true;
  }
  EXPECT_TRUE(kept);
  EXPECT_TRUE(swapped);

  std::vector<int> many{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  EnumerableExtensions::Shuffle(many);
  EXPECT_TRUE(std::is_permutation(many.begin(), many.end(), std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}.begin()));
}

TEST(SharedEnumerableExtensions, NoneAndEmpty) {
  const std::vector<int>* missing = nullptr;
  const std::optional<std::vector<int>> absent;
  EXPECT_TRUE(EnumerableExtensions::IsNullOrEmpty(missing));
  EXPECT_TRUE(EnumerableExtensions::IsNullOrEmpty(absent));
  EXPECT_TRUE(EnumerableExtensions::IsNullOrEmpty(std::vector<int>{}));
  // Constructs the vector in place with one element of value 0, so a present list counts as filled
  // whatever its element is.
  EXPECT_FALSE(EnumerableExtensions::IsNullOrEmpty(std::optional<std::vector<int>>(std::in_place, 1, 0)));
  std::vector<int> seen;
  // A null list is walked as an empty one: the visitor is not called, and seen holds just the 3
  // and 1 of the next call.
  EnumerableExtensions::ForEach(missing, [&seen](int v) { seen.push_back(v); });
  EnumerableExtensions::ForEach(std::vector<int>{3, 1}, [&seen](int v) { seen.push_back(v); });
  EXPECT_EQ(seen, (std::vector<int>{3, 1}));
}

// Gives the clock test its own suite name while it keeps the fixture's client clock behind Now().
class SharedClockTest : public RecordsTest {};

TEST_F(SharedClockTest, TimeWrapperFollowsTheClientClockWithoutItsOffset) {
  EXPECT_EQ(TimeWrapper::UtcNow(), Now());
  // The client clock and the device clock differ here, so the check above cannot pass by reading
  // the device.
  EXPECT_NE(TimeWrapper::UtcNow(), core::DeviceClock::UtcNow());
  TimeWrapper::SetOffset(120);
  EXPECT_EQ(TimeWrapper::OffsetTime(), 120);
  // The offset of 120 is stored and can be read back, but UtcNow does not add it.
  EXPECT_EQ(TimeWrapper::UtcNow(), Now());
  EXPECT_TRUE(TimeWrapper::OnNotifyCheck("{\"anything\":1}").IsCompletedSuccessfully());
  core::ResetAllStatics();
  EXPECT_EQ(TimeWrapper::OffsetTime(), 0);
}

// The shared constants name the relay service's own answers.
static_assert(RelayErrorCode::Ok == relay::error_code::kOk);
// A value that changes on one side alone stops the build, before any test runs.
static_assert(RelayErrorCode::NoRandomMatchFound == relay::error_code::kNoRandomMatchFound);
static_assert(RelayErrorCode::JoinFailedFoundInactiveJoiner == relay::error_code::kJoinFailedFoundInactiveJoiner);
static_assert(RelayErrorCode::JoinFailedWithRejoinerNotFound == relay::error_code::kJoinFailedWithRejoinerNotFound);
static_assert(RelayErrorCode::InvalidAuthentication == relay::error_code::kInvalidAuthentication);
static_assert(RelayErrorCode::GameFull == relay::error_code::kGameFull);
static_assert(RelayErrorCode::GameClosed == relay::error_code::kGameClosed);
static_assert(RelayErrorCode::GameDoesNotExist == relay::error_code::kGameDoesNotExist);
static_assert(RelayErrorCode::GameIdAlreadyExists == relay::error_code::kGameIdAlreadyExists);
static_assert(RelayErrorCode::InvalidOperation == relay::error_code::kInvalidOperation);
static_assert(RelayErrorCode::PluginMismatch == relay::error_code::kPluginMismatch);

}  // namespace
}  // namespace bc::game_services::test

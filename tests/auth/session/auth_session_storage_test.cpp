/*
 * Tests AuthSessionStorage on a clock that the tests set by hand, along with the sortable ids and
 * the start-up function. The store and the test share one time provider, so changing its fields
 * moves time for the store. The default instance and the device clock source are process-wide, so
 * the test for an unset instance relies on no earlier code in the process having set one.
 */
#include <gtest/gtest.h>

#include <regex>

#include "auth/session/auth_session_storage.h"
#include "auth/session/sortable_id.h"
#include "platform/core/device_clock.h"
#include "platform/core/errors.h"

namespace bc::auth {
namespace {

using core::DateTime;
using core::DateTimeKind;
using core::TimeSpan;

DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
  return DateTime::Create(y, mo, d, h, mi, s, ms, DateTimeKind::Utc);
}

// The client clock and the device clock, set by the test.
struct FakeTimeProvider : ITimeProvider {
  DateTime utc = Utc(2025, 1, 1);
  DateTime device = Utc(2025, 1, 1);
  bool server = false;
  DateTime UtcNow() override { return utc; }
  bool IsServerTime() override { return server; }
  DateTime DeviceUtcNow() override { return device; }
};

struct SessionStoreTest : testing::Test {
  // The clock must be declared before the store, because members are initialized in this order and
  // the store is built from it.
  std::shared_ptr<FakeTimeProvider> clock = std::make_shared<FakeTimeProvider>();
  AuthSessionStorage store{clock};
};

TEST_F(SessionStoreTest, StartsWithoutSessionAndANextId) {
  EXPECT_EQ(store.SessionId(), "");
  EXPECT_TRUE(std::regex_match(store.NextSessionId(), std::regex("[0-9A-F]{16}")));
  EXPECT_FALSE(store.IsSessionActive());
  EXPECT_EQ(store.SessionElapsedMilliSeconds(), 0);
}

TEST_F(SessionStoreTest, StartingTakesTheNextIdAndEmptiesOnlyTheSessionScope) {
  store.Set<std::string>("AccountId", "acc-1", DataScope::Application);
  int started = 0;
  store.AddSessionStarted([&] { ++started; });
  // The second round starts a session while the first is still active. It must again take the
  // prepared id, empty the session scope and call the started handler.
  for (int round = 0; round < 2; ++round) {
    store.Set<std::string>("temp", "x", DataScope::Session);
    const std::string next = store.NextSessionId();
    store.StartSession();
    EXPECT_EQ(store.SessionId(), next);
    EXPECT_NE(store.NextSessionId(), next);
    std::string value;
    EXPECT_FALSE(store.TryGet("temp", value));
    EXPECT_TRUE(store.TryGet("AccountId", value));
    EXPECT_EQ(value, "acc-1");
  }
  EXPECT_EQ(started, 2);
  EXPECT_TRUE(store.IsSessionActive());
}

TEST_F(SessionStoreTest, TryGetPrefersTheSessionScopeOfTheAskedType) {
  store.Set<std::string>("k", "app", DataScope::Application);
  store.Set<std::string>("k", "session", DataScope::Session);
  std::string text;
  ASSERT_TRUE(store.TryGet("k", text));
  EXPECT_EQ(text, "session");

  // The int replaces the session text under the same key. A request for text then finds no match
  // in the session scope and falls back to "app" in the application scope.
  store.Set<int>("k", 7, DataScope::Session);
  ASSERT_TRUE(store.TryGet("k", text));
  EXPECT_EQ(text, "app");
  int number = 0;
  ASSERT_TRUE(store.TryGet("k", number));
  EXPECT_EQ(number, 7);

  double missing = 3.5;
  EXPECT_FALSE(store.TryGet("k", missing));
  // A failed lookup overwrites the output with the type's default, so the earlier 3.5 is lost.
  EXPECT_EQ(missing, 0.0);
  store.Remove("k");
  EXPECT_FALSE(store.TryGet("k", number));
  EXPECT_THROW(store.Set<int>("x", 1, static_cast<DataScope>(5)), core::ArgumentOutOfRangeException);
}

TEST_F(SessionStoreTest, ElapsedTimeAndEndKeepTheSessionValues) {
  store.StartSession();
  // With 10,000 ticks to a millisecond, the extra 9999 ticks bring the time to 1234.9999 ms. The
  // expected 1234 shows that the fraction is cut off, not rounded.
  clock->utc = clock->utc + TimeSpan::FromMilliseconds(1234) + TimeSpan(9999);
  EXPECT_EQ(store.SessionElapsedMilliSeconds(), 1234);
  std::int64_t seen_at_end = -1;
  // The handler runs while the session is still active, so it can read the elapsed time, which is
  // 0 once EndSession returns.
  store.AddBeforeSessionEnd([&] { seen_at_end = store.SessionElapsedMilliSeconds(); });
  const std::string id = store.SessionId();
  store.EndSession();
  EXPECT_EQ(seen_at_end, 1234);
  EXPECT_FALSE(store.IsSessionActive());
  EXPECT_EQ(store.SessionElapsedMilliSeconds(), 0);
  EXPECT_EQ(store.SessionId(), id);
}

TEST_F(SessionStoreTest, DeviceTimedStartMovesOntoServerClockOnceKnown) {
  clock->utc = Utc(2025, 1, 1, 12);
  store.StartSession();
  EXPECT_FALSE(store.SessionStartTimeInfo().IsServerTime);
  EXPECT_EQ(store.SessionStartedAt().ToUnixTimeMilliseconds(), Utc(2025, 1, 1, 12).ToUnixMilliseconds());

  // The device clock runs 90 s ahead of the server.
  clock->server = true;
  clock->device = Utc(2025, 1, 1, 12, 10, 30);
  clock->utc = Utc(2025, 1, 1, 12, 9);
  // Reading the start time does the shift: 12:00:00 on the device minus 90 s gives 11:58:30 on the
  // server clock. The elapsed time is then 12:09:00 minus 11:58:30, which is 10 min 30 s, the same
  // span the device clock measured.
  const TimeInfo synced = store.SessionStartTimeInfo();
  EXPECT_TRUE(synced.IsServerTime);
  EXPECT_EQ(synced.Utc, Utc(2025, 1, 1, 11, 58, 30));
  EXPECT_EQ(store.SessionElapsedMilliSeconds(), 10 * 60 * 1000 + 30 * 1000);
  // Synced once: a later change of the offset does not move it again.
  clock->device = clock->utc;
  EXPECT_EQ(store.SessionStartTimeInfo().Utc, Utc(2025, 1, 1, 11, 58, 30));
}

TEST(SessionTimeSyncTest, AnUnrepresentableShiftKeepsTheTime) {
  FakeTimeProvider clock;
  clock.server = true;
  clock.device = Utc(2025, 1, 1);
  clock.utc = Utc(2025, 1, 2);  // device behind: shifting the maximum forward overflows
  const TimeInfo max(DateTime::MaxValue(DateTimeKind::Utc), false);
  // The overflow does not escape as an exception. The input comes back still marked as device
  // time.
  const TimeInfo result = AuthSessionStorage::ToServerTimeInfo(max, clock);
  EXPECT_EQ(result.Utc, max.Utc);
  EXPECT_FALSE(result.IsServerTime);
}

TEST(SessionDefaultInstanceTest, UnsetInstanceRaisesTheStartUpError) {
  try {
    AuthSessionStorage::DefaultInstance();
    FAIL() << "expected an error";
  } catch (const core::InvalidOperationException& e) {
    // The package logger's Fatal line, carrying the start-up text.
    EXPECT_STREQ(e.what(),
                 "VLog|FATAL|Velmora.AuthSessionManagement|DefaultInstance is not set yet. Please access it later. "
                 "DefaultInstance is set automatically before scene loaded.");
  }
  auto store = std::make_shared<AuthSessionStorage>(std::make_shared<FakeTimeProvider>());
  AuthSessionStorage::SetDefaultInstance(store);
  EXPECT_EQ(&AuthSessionStorage::DefaultInstance(), store.get());
}

TEST(SortableIdTest, IdsSortByTimeAndKeepTheRandomPartLow) {
  // One second past the start of 2024 is 1000 ms, which fills the bits above the low 23. The
  // largest low part, 0x7FFFFF, therefore stays below the id of the next millisecond, and the
  // fixed width of 16 digits makes text order match number order.
  const DateTime at = Utc(2024, 1, 1, 0, 0, 1);
  EXPECT_EQ(IdGenerator::SortableIdAt(at, 0), "00000001F4000000");  // 1000 << 23
  EXPECT_EQ(IdGenerator::SortableIdAt(at, 0x7FFFFF), "00000001F47FFFFF");
  EXPECT_LT(IdGenerator::SortableIdAt(at, 0x7FFFFF), IdGenerator::SortableIdAt(at + TimeSpan::FromMilliseconds(1), 0));
  // A frozen clock puts both ids in the same millisecond, so the comparison cannot fail because
  // time moved on.
  core::DeviceClock::SetSource([at] { return at; });
  const std::string a = IdGenerator::GenerateSortableId();
  const std::string b = IdGenerator::GenerateSortableId();
  // Same millisecond: only the last 23 bits may differ.
  EXPECT_EQ(std::stoull(a, nullptr, 16) >> 23, std::stoull(b, nullptr, 16) >> 23);
}

}  // namespace
}  // namespace bc::auth

#include "auth/session/start_up.h"

namespace bc::auth {
namespace {

TEST(SessionStartUpTest, PublishesAStoreOnTheClientClock) {
  const auto device = DateTime::Create(2025, 3, 3, 3, 3, 3, 0, DateTimeKind::Utc);
  // The device clock is fixed before the start-up call, so the session's start time can be
  // compared exactly. With no server time known, the client clock gives the device time and the
  // start is marked as such.
  core::DeviceClock::SetSource([device] { return device; });
  StartAuthSessionStorage();
  auto& store = AuthSessionStorage::DefaultInstance();
  store.StartSession();
  EXPECT_EQ(store.SessionStartTimeInfo().Utc, device);
  EXPECT_FALSE(store.SessionStartTimeInfo().IsServerTime);
}

}  // namespace
}  // namespace bc::auth

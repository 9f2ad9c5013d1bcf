/*
 * Checks that SessionStoreValues looks up the published store at each read instead of keeping one.
 * A single object is used before any store exists, with a first store, and after a second has
 * replaced it.
 */
#include <gtest/gtest.h>

#include "auth/session/auth_session_storage.h"
#include "auth/session/session_store_values.h"
#include "platform/core/errors.h"

namespace bc::auth {
namespace {

using core::DateTime;
using core::DateTimeKind;

// Time stands still until the test assigns now; both stores share this one clock.
struct StepClock : ITimeProvider {
  DateTime now = DateTime::Create(2025, 6, 1, 12, 0, 0, 0, DateTimeKind::Utc);
  DateTime UtcNow() override { return now; }
  bool IsServerTime() override { return false; }
  DateTime DeviceUtcNow() override { return now; }
};

TEST(SessionStoreValuesTest, ReadsThePublishedStoreAtEveryCall) {
  SessionStoreValues values;
  // Before start-up: each read raises the store's start-up error.
  EXPECT_THROW(values.AccountId(), core::InvalidOperationException);
  EXPECT_THROW(values.SessionId(), core::InvalidOperationException);
  EXPECT_THROW(values.SessionElapsedMilliSeconds(), core::InvalidOperationException);

  auto clock = std::make_shared<StepClock>();
  auto store = std::make_shared<AuthSessionStorage>(clock);
  AuthSessionStorage::SetDefaultInstance(store);
  EXPECT_EQ(values.AccountId(), "");
  EXPECT_EQ(values.SessionId(), "");
  EXPECT_EQ(values.NextSessionId(), store->NextSessionId());
  // Without a session the start reads as a default DateTimeOffset rather than raising an error.
  EXPECT_EQ(values.SessionStartedAt().ToUnixTimeMilliseconds(), core::DateTimeOffset().ToUnixTimeMilliseconds());

  store->StartSession();
  // Set after StartSession, because a start clears values of Session scope.
  store->Set<std::string>(std::string(DataKeyConst::AccountId), "acc-1", DataScope::Session);
  clock->now = clock->now + core::TimeSpan::FromMilliseconds(1500);
  EXPECT_EQ(values.AccountId(), "acc-1");
  EXPECT_EQ(values.SessionId(), store->SessionId());
  EXPECT_NE(values.SessionId(), "");
  EXPECT_EQ(values.NextSessionId(), store->NextSessionId());
  // 12:00 UTC on 1 June 2025 in Unix milliseconds; the 1500 ms added since then count towards the
  // elapsed time and leave the start alone.
  EXPECT_EQ(values.SessionStartedAt().ToUnixTimeMilliseconds(), 1748779200000);
  EXPECT_EQ(values.SessionElapsedMilliSeconds(), 1500);

  // An account id stored as another type is no account id.
  store->Set<int>(std::string(DataKeyConst::AccountId), 5, DataScope::Session);
  EXPECT_EQ(values.AccountId(), "");

  // A store published later is the one read.
  auto later = std::make_shared<AuthSessionStorage>(clock);
  AuthSessionStorage::SetDefaultInstance(later);
  EXPECT_EQ(values.NextSessionId(), later->NextSessionId());
  // The later store has no session, so nothing has elapsed although the clock has moved by 1500
  // ms.
  EXPECT_EQ(values.SessionElapsedMilliSeconds(), 0);
}

}  // namespace
}  // namespace bc::auth

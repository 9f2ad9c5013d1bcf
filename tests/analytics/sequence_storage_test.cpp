/*
 * Checks the event counter that restarts at 1 in every UTC clock hour and keeps its count in the
 * preferences. A test moves a manual clock, takes numbers, and often builds a second counter over
 * the same stored keys to see which count it goes on from. An account suffix switches the counter
 * to keys of its own partway through.
 */
#include "analytics/sequence_storage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/preferences.h"
#include "testsupport/event_logging_fakes.h"
#include "tests/platform/engine/temp_folder.h"

namespace bc::analytics {
namespace {

// All times share one month, so a test differs only in day and clock time: At(2, 10, 59, 58) is
// the 2nd at 10:59:58 UTC.
core::DateTime At(int day, int hour, int minute, int second = 0) {
  return core::DateTime::Create(2026, 12, day, hour, minute, second, 0, core::DateTimeKind::Utc);
}

class SequenceStorageTest : public ::testing::Test {
 protected:
  SequenceStorageTest() { folder_.UseAsPersistentDataPath(); }

  void MoveTo(const core::DateTime& time) { utc->AdvanceTo(time); }
  std::vector<std::int32_t> Take(SequenceStorage& storage, int count) {
    std::vector<std::int32_t> numbers;
    for (int i = 0; i < count; ++i) numbers.push_back(storage.Next());
    return numbers;
  }
  static std::string Stored(std::string_view prefix, const std::string& suffix) {
    // The fallback text keeps a missing key apart from one that holds an empty string.
    return engine::Preferences::GetString(std::string(prefix) + suffix, "<absent>");
  }

  engine::testing_support::TempFolder folder_;
  // The order of these three matters: members are initialised as declared, and utc is built from
  // clock, then time from utc.
  std::shared_ptr<async::ManualClock> clock = std::make_shared<async::ManualClock>();
  std::shared_ptr<testsupport::ManualUtc> utc = std::make_shared<testsupport::ManualUtc>(clock, At(1, 10, 0));
  std::shared_ptr<testsupport::ManualTimeProvider> time = std::make_shared<testsupport::ManualTimeProvider>(utc);
};

// The cases share one preferences folder, so each starts on a later day and finds the previous
// count out of date. Three seconds across 11:00 restart the numbers, and so does hour 14 of the
// following day, which comparing the hour alone would miss. From 9:01:00 to 9:59:59 the count goes
// on with 4 and 5.
TEST_F(SequenceStorageTest, NumbersRestartAtEachUtcClockHour) {
  struct Case {
    const char* name;
    core::DateTime before;
    core::DateTime after;
    std::vector<std::int32_t> afterNumbers;
  };
  const Case cases[] = {
      {"across a full hour", At(2, 10, 59, 58), At(2, 11, 0, 1), {1, 2}},
      {"same hour of the next day", At(3, 14, 10), At(4, 14, 5), {1, 2}},
      {"later in the same hour", At(5, 9, 1), At(5, 9, 59, 59), {4, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MoveTo(c.before);
    auto storage = SequenceStorage::Create(time);
    EXPECT_EQ(Take(*storage, 3), (std::vector<std::int32_t>{1, 2, 3}));
    MoveTo(c.after);
    EXPECT_EQ(Take(*storage, 2), c.afterNumbers);
  }
}

TEST_F(SequenceStorageTest, TheFirstEventIsOneAndARebuiltCounterGoesOnWithinTheHour) {
  MoveTo(At(6, 8, 0));
  {
    // The block destroys this counter, so the next one can learn the count only from the
    // preferences.
    auto first = SequenceStorage::Create(time);
    EXPECT_EQ(first->Next(), 1);
    EXPECT_EQ(first->Next(), 2);
  }
  EXPECT_EQ(Stored(SequenceStorage::kLastResetTimeKey, ""), "2026-12-06T08:00:00.0000000Z");
  EXPECT_EQ(engine::Preferences::GetInt(std::string(SequenceStorage::kSequenceKey)), 2);

  MoveTo(At(6, 8, 30));
  auto rebuilt = SequenceStorage::Create(time);
  EXPECT_EQ(rebuilt->Next(), 3);

  // A stored reset time that does not parse counts as long ago.
  engine::Preferences::SetString(std::string(SequenceStorage::kLastResetTimeKey), "not a time");
  auto damaged = SequenceStorage::Create(time);
  // The stored count is 3 by now. With the reset time unreadable it is not continued, so the
  // result is 1 and not 4.
  EXPECT_EQ(damaged->Next(), 1);
}

TEST_F(SequenceStorageTest, AnAccountSuffixGoesOnFromTheCurrentCountAndARebuiltCounterDoesNotRepeatTheAccountsNumbers) {
  MoveTo(At(7, 10, 5));
  auto storage = SequenceStorage::Create(time);
  Take(*storage, 10);
  EXPECT_EQ(storage->Next(), 11);
  // The account has no count yet, so its keys take over from the running 11 and the next number is
  // 12.
  storage->SetMemoKeySuffix("A1");
  EXPECT_EQ(Take(*storage, 2), (std::vector<std::int32_t>{12, 13}));
  // The keys without a suffix keep their last values.
  EXPECT_EQ(engine::Preferences::GetInt(std::string(SequenceStorage::kSequenceKey)), 11);
  EXPECT_EQ(engine::Preferences::GetInt(std::string(SequenceStorage::kSequenceKey) + "A1"), 13);

  // Title re-entry in the same hour: the first event is stamped before the
  // account is known, then the account's own count takes over.
  MoveTo(At(7, 10, 40));
  auto rebuilt = SequenceStorage::Create(time);
  // Comes from the keys without a suffix, which still hold 11.
  EXPECT_EQ(rebuilt->Next(), 12);
  rebuilt->SetMemoKeySuffix("A1");
  // The account's stored 13 is ahead of the running 12, so the next number is 14.
  EXPECT_EQ(rebuilt->Next(), 14);

  // An account count of an earlier hour is not carried into this one.
  MoveTo(At(7, 11, 2));
  auto nextHour = SequenceStorage::Create(time);
  EXPECT_EQ(nextHour->Next(), 1);
  nextHour->SetMemoKeySuffix("A1");
  // The account's 13 dates from hour 10, so the count goes on from this hour's 1.
  EXPECT_EQ(nextHour->Next(), 2);
}

}  // namespace
}  // namespace bc::analytics

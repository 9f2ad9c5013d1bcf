/*
 * Drives the stored-event loop over files in a cache folder under a clock the test moves, and
 * checks its pace, its quota per run, its stop conditions and what it does with unreadable files.
 * A test writes its files first and then makes the storage under test, whose loop calls back into
 * the fixture through a StoredEventLoopClient. Those callbacks read the fixture's flags and record
 * each delivery with its time. The end of a run is recognised by its finish line in the log.
 */
#include "analytics/cache/stored_event_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "analytics/cache/event_log_storage.h"
#include "analytics/cache/local_storage.h"
#include "tests/analytics/cache/event_cache_fixture.h"

namespace bc::analytics {
namespace {

using testing_support::EventCacheTest;
using testing_support::SampleEvent;

class StoredEventLoopTest : public EventCacheTest {
 protected:
  // Files left by an earlier run: written before this run's storage counts them.
  void Store(int count) {
    auto storage = std::make_shared<EventLogStorage>(
        time_, std::make_shared<GameEventDataSerializer>(testing_support::kTestKey, testing_support::kTestIv),
        CacheDirectory(), clock_.get());
    for (int i = 0; i < count; ++i) {
      // The save has to finish inside the call, because nothing here waits for it. A failed ASSERT
      // leaves Store alone; the calling test goes on.
      auto save = storage->SaveEventLogAsync(SampleEvent("stored", i));
      ASSERT_TRUE(save.IsCompletedSuccessfully());
    }
  }

  StoredEventLoopClient Client() {
    // The callbacks hold the fixture by pointer, so a flag flipped during a run is seen the next
    // time the loop asks.
    return StoredEventLoopClient{[this] { return disposed_; }, [this] { return online_; },
                                 [this](const GameEventLogData& event) {
                                   delivered_.push_back(event);
                                   deliveredAt_.push_back(clock_->Now());
                                 }};
  }

  // Counts the messages that contain the text. Matches add up over runs until log_.Clear(), so the
  // end of a second run shows as a count of 2.
  std::size_t Count(const std::string& line) const {
    const auto messages = log_.Messages();
    return static_cast<std::size_t>(std::count_if(messages.begin(), messages.end(), [&](const std::string& m) {
      return m.find(line) != std::string::npos;
    }));
  }

  bool disposed_ = false;
  bool online_ = true;
  std::vector<GameEventLogData> delivered_;
  std::vector<async::TimePoint> deliveredAt_;
};

TEST_F(StoredEventLoopTest, OneRunSends127EventsAPauseApartAndASecondStartOnlySaysSo) {
  // 300 files outlast two runs of 127: 173 are left after the first and 46 after the second.
  Store(300);
  auto storage = MakeStorage();
  storage->RunLoadAndSendLoop(Client());
  ASSERT_EQ(delivered_.size(), 1u) << "the first event goes at once";
  // Emptied so that the size check below sees the output of the second start alone.
  log_.Clear();
  storage->RunLoadAndSendLoop(Client());
  EXPECT_EQ(log_.Messages().size(), 1u);
  EXPECT_EQ(Count("RunLoadAndSendLoopAsync:: Already running"), 1u);

  AdvanceUntil([&] { return Count("RunLoadAndSendLoopAsync:: Finish loop") == 1; });
  // A further minute shows that a finished run does not go on by itself.
  clock_->Advance(std::chrono::seconds(60));
  ASSERT_EQ(delivered_.size(), 127u);
  EXPECT_EQ(storage->LogFileCount(), 173);
  for (std::size_t i = 1; i < deliveredAt_.size(); ++i) {
    EXPECT_EQ(deliveredAt_[i] - deliveredAt_[i - 1], EventLogStorage::kPause);
  }
  EXPECT_EQ(delivered_.front().UserProperty, SampleEvent().UserProperty) << "the first stamp is kept";
  EXPECT_EQ(delivered_.front().LoggerOptions, LoggerOptions::RemoteLog);

  storage->RunLoadAndSendLoop(Client());
  AdvanceUntil([&] { return Count("RunLoadAndSendLoopAsync:: Finish loop") == 2; });
  EXPECT_EQ(delivered_.size(), 254u);
}

TEST_F(StoredEventLoopTest, TheLoopStopsOfflineOrWhenTheClientIsGone) {
  Store(5);
  auto storage = MakeStorage();
  online_ = false;
  // The offline run delivers nothing but still logs its finish line, so the end of the online run
  // below is the second one.
  storage->RunLoadAndSendLoop(Client());
  EXPECT_TRUE(delivered_.empty());

  online_ = true;
  storage->RunLoadAndSendLoop(Client());
  clock_->Advance(EventLogStorage::kPause);
  ASSERT_EQ(delivered_.size(), 2u);
  // Set after two of the five deliveries, during the pause before the third; the other three files
  // stay.
  disposed_ = true;
  AdvanceUntil([&] { return Count("RunLoadAndSendLoopAsync:: Finish loop") == 2; });
  EXPECT_EQ(delivered_.size(), 2u);
  EXPECT_EQ(storage->LogFileCount(), 3);
}

TEST_F(StoredEventLoopTest, EachBadFileEndsARunWithOneWarningAndTheNextRunGoesOn) {
  Store(1);
  std::ofstream(CacheDirectory() / "0000-corrupt", std::ios::binary) << std::string(32, 'x');
  {
    // The inner scope closes the stream, so the whole file is on disk before the storage is made
    // and counts it.
    std::ofstream big(CacheDirectory() / "0001-too-big", std::ios::binary);
    big << std::string(LocalStorage::kMaxFileBytes + 1, 'z');
  }
  auto storage = MakeStorage();
  ASSERT_EQ(storage->LogFileCount(), 3);

  // Three runs for three files: two end at a bad file and one delivers the good event.
  for (int run = 0; run < 3; ++run) {
    storage->RunLoadAndSendLoop(Client());
    AdvanceUntil([&] { return Count("RunLoadAndSendLoopAsync:: Finish loop") == static_cast<std::size_t>(run + 1); });
  }
  clock_->Advance(EventLogStorage::kPause);
  EXPECT_EQ(delivered_.size(), 1u);
  std::vector<std::string> warnings;
  for (const auto& entry : log_.Entries()) {
    if (entry.severity == engine::LogSeverity::Warning) warnings.push_back(entry.message);
  }
  ASSERT_EQ(warnings.size(), 2u) << "one line per dropped file";
  const auto names = [&](const std::string& text) {
    return std::count_if(warnings.begin(), warnings.end(),
                         [&](const std::string& w) { return w.find(text) != std::string::npos; });
  };
  EXPECT_EQ(names("A stored event could not be decoded and was dropped"), 1);
  EXPECT_EQ(names("0001-too-big is larger than 1048576 bytes; the file is deleted."), 1);
  EXPECT_EQ(storage->LogFileCount(), 0);
  EXPECT_EQ(FilesOnDisk(), 0u);
}

}  // namespace
}  // namespace bc::analytics

#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "analytics/cache/event_log_storage.h"
#include "analytics/cache/game_event_data_serializer.h"
#include "analytics/game_event.h"
#include "analytics/time_provider.h"
#include "platform/async/manual_clock.h"
#include "platform/async/timer_service.h"
#include "platform/core/date_time.h"
#include "platform/engine/capture_sink.h"
#include "support/log/package_loggers.h"
#include "tests/platform/engine/temp_folder.h"

namespace bc::analytics::testing_support {

inline constexpr const char* kTestKey = "k3Y-for-the-event-cache-tests-32";
inline constexpr const char* kTestIv = "iv-of-16-chars-!";

// Starts at `now` and moves on by a millisecond at every reading, so that
// file names made in one test never meet by chance.
class FixedTimeProvider final : public ITimeProvider {
 public:
  core::DateTime now = core::DateTime::Create(2026, 12, 29, 10, 59, 58, 123, core::DateTimeKind::Utc);
  core::DateTime UtcNow() const override { return now + core::TimeSpan::FromMilliseconds(readings_++); }
  bool IsServerTime() const override { return true; }

 private:
  mutable std::int64_t readings_ = 0;
};

// A stamped event as the client would store it.
inline GameEventLogData SampleEvent(std::string name = "match_start", std::int32_t wave = 3) {
  GameEventLogData event;
  event.EventName = std::move(name);
  event.ParamList = {{"wave_info", EventValue(wave)},
                     {"ratio", EventValue(0.25)},
                     {"tags", EventValue(EventValueList{EventValue("a"), EventValue(true)})},
                     {"network_status", EventValue(std::int32_t{1})},
                     {"event_sequence", EventValue(std::int32_t{7})}};
  event.ItemTraceList = {{"gold", 1, 2, 100, 90}};
  event.Config = {1, "dev", 2, "1.1.0"};
  event.UserProperty = {"A1", "1.0.0", "EDITOR", "KR", 1'798'541'998'123'000, "uuid-1", "s-1", 4200, "Test Phone"};
  event.LoggerOptions = LoggerOptions::RemoteLog;
  return event;
}

// A cache directory in a fresh folder, real time replaced by a manual clock,
// and the log captured.
class EventCacheTest : public ::testing::Test {
 protected:
  EventCacheTest() {
    folder_.UseAsPersistentDataPath();
    async::TimerService::SetDefault(clock_);
    // The loops' debug lines are what several tests look for.
    support::EventLoggingVLog::SetLogLevel(support::LogLevel::All);
  }

  std::filesystem::path CacheDirectory() const { return folder_.Path() / "velmora-event-logging-cache"; }

  std::shared_ptr<EventLogStorage> MakeStorage() {
    return EventLogStorage::ForDirectory(time_, std::make_shared<GameEventDataSerializer>(kTestKey, kTestIv),
                                         CacheDirectory(), clock_.get());
  }

  // Files in the cache directory, temporary ones included.
  std::size_t FilesOnDisk() const {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(CacheDirectory())) ++count;
    return count;
  }

  // Moves real time on in the loops' pause steps until `done` holds (at most `steps`).
  template <typename Done>
  void AdvanceUntil(Done done, int steps = 1000) {
    for (int i = 0; i < steps && !done(); ++i) clock_->Advance(EventLogStorage::kPause);
  }

  engine::testing_support::TempFolder folder_;
  std::shared_ptr<async::ManualClock> clock_ = std::make_shared<async::ManualClock>();
  std::shared_ptr<FixedTimeProvider> time_ = std::make_shared<FixedTimeProvider>();
  engine::LogCapture log_;
};

}  // namespace bc::analytics::testing_support

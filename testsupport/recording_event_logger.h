#pragma once

#include <mutex>
#include <vector>

#include "analytics/event_logger.h"

namespace bc::testsupport {

// An event-logging sink that keeps every event it is handed (name,
// parameters, routed options), from any thread. It answers to the option
// bits it is made with; by default every sink kind.
class RecordingEventLogger final : public analytics::IEventLogger {
 public:
  static constexpr analytics::LoggerOptions kEveryKind =
      analytics::LoggerOptions::Console | analytics::LoggerOptions::Attribution |
      analytics::LoggerOptions::RemoteLog | analytics::LoggerOptions::AppAnalytics;

  explicit RecordingEventLogger(analytics::LoggerOptions option = kEveryKind) : option_(option) {}

  analytics::LoggerOptions LoggerOption() const override { return option_; }
  void SendGameEvent(const analytics::GameEventLogData& event) override;

  std::vector<analytics::GameEventLogData> Events() const;

 private:
  const analytics::LoggerOptions option_;
  mutable std::mutex mutex_;
  std::vector<analytics::GameEventLogData> events_;
};

}  // namespace bc::testsupport

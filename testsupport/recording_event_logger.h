#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "analytics/event_logger.h"

namespace bc::testsupport {

// An event-logging sink that keeps every event it is handed, from any thread.
// It answers to the option bits it is made with (by default every sink kind);
// a kept event's LoggerOptions are those bits, the sink itself knowing no more.
class RecordingEventLogger final : public analytics::IEventLogger {
 public:
  static constexpr analytics::LoggerOptions kEveryKind =
      analytics::LoggerOptions::Console | analytics::LoggerOptions::Attribution |
      analytics::LoggerOptions::RemoteLog | analytics::LoggerOptions::AppAnalytics;

  explicit RecordingEventLogger(analytics::LoggerOptions option = kEveryKind) : option_(option) {}

  analytics::LoggerOptions LoggerOption() const override { return option_; }
  void SendGameEvent(const std::string& eventName, const analytics::EventLogParamList& parameters,
                     const analytics::EventLogItemTraceList& itemTraces, const analytics::EventLogConfig& config,
                     const analytics::EventLogUserProperty& userProperty) override;
  void SendCustomEvent(const std::string& message, const std::string& eventName,
                       const analytics::EventValueMap& payload, const analytics::EventLogConfig& config,
                       const analytics::EventLogUserProperty& userProperty) override;

  std::vector<analytics::GameEventLogData> Events() const;
  std::vector<std::string> Names() const;
  void Clear();

 private:
  const analytics::LoggerOptions option_;
  mutable std::mutex mutex_;
  std::vector<analytics::GameEventLogData> events_;
};

}  // namespace bc::testsupport

#pragma once

#include "analytics/event_logger.h"

namespace bc::analytics {

// Writes each event's record to the log as indented JSON, one info line.
class ConsoleEventLogger final : public IEventLogger {
 public:
  LoggerOptions LoggerOption() const override { return LoggerOptions::Console; }
  void SendGameEvent(const std::string& eventName, const EventLogParamList& parameters,
                     const EventLogItemTraceList& itemTraces, const EventLogConfig& config,
                     const EventLogUserProperty& userProperty) override;
  void SendCustomEvent(const std::string& message, const std::string& eventName, const EventValueMap& payload,
                       const EventLogConfig& config, const EventLogUserProperty& userProperty) override;
};

}  // namespace bc::analytics

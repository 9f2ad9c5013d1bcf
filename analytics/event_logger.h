#pragma once

#include <string>

#include "analytics/event_log_config.h"
#include "analytics/event_value.h"
#include "analytics/game_event.h"
#include "analytics/logger_options.h"

namespace bc::analytics {

// A destination of stamped game events (console, attribution, remote log).
class IEventLogger {
 public:
  virtual ~IEventLogger() = default;

  // The sink's single option bit.
  virtual LoggerOptions LoggerOption() const = 0;
  virtual void SendGameEvent(const std::string& eventName, const EventLogParamList& parameters,
                             const EventLogItemTraceList& itemTraces, const EventLogConfig& config,
                             const EventLogUserProperty& userProperty) = 0;
  // The client never calls this; sinks answer it with a warning only.
  virtual void SendCustomEvent(const std::string& message, const std::string& eventName,
                               const EventValueMap& payload, const EventLogConfig& config,
                               const EventLogUserProperty& userProperty) = 0;
};

}  // namespace bc::analytics

#pragma once

#include "analytics/game_event.h"
#include "analytics/logger_options.h"

namespace bc::analytics {

// A destination of game events (console, attribution, remote log, ...).
class IEventLogger {
 public:
  virtual ~IEventLogger() = default;

  // The option bit(s) that route an event to this sink.
  virtual LoggerOptions LoggerOption() const = 0;
  virtual void SendGameEvent(const GameEventLogData& event) = 0;
};

}  // namespace bc::analytics

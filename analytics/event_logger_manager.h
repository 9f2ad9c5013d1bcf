#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/event_logger.h"
#include "analytics/game_event.h"
#include "analytics/logger_options.h"

namespace bc::analytics {

// The process's event-logging client behind a static front. Nothing is
// sent before Initialize; sends come from the main thread.
class EventLoggerManager {
 public:
  // Makes the client over `sinks` (served in this order), replacing any
  // earlier one. `defaultLoggerOptions` stands in for LoggerOptions::Default.
  // A null sink is an argument error.
  static void Initialize(std::vector<std::shared_ptr<IEventLogger>> sinks, LoggerOptions defaultLoggerOptions);
  // Drops the client; IsInitialized is false again.
  static void Shutdown();
  static bool IsInitialized();

  // Hands the event to every sink whose option shares a bit with `options`.
  // A failing sink is logged and the others are still served. Before
  // Initialize it raises an invalid-operation error.
  static void SendGameEvent(std::string eventName, std::optional<EventValueMap> parameters = std::nullopt,
                            LoggerOptions options = LoggerOptions::Default);
};

}  // namespace bc::analytics

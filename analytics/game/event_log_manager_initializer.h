#pragma once

#include "analytics/logger_options.h"

namespace bc::analytics {

// Installs the game's event-logging client: console, attribution and remote
// log sinks in this order, routed to the remote log alone in a production
// build and to all three otherwise.
struct EventLogManagerInitializer {
  static void InitializeEventLoggerManager();
  // The routing of LoggerOptions::Default for this build.
  static LoggerOptions DefaultOptions();
};

}  // namespace bc::analytics

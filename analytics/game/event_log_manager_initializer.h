#pragma once

#include "analytics/event_logger_manager_impl.h"
#include "analytics/logger_options.h"

namespace bc::analytics {

// Installs the game's event-logging client: console, attribution and remote
// log sinks in this order, routed to the remote log alone in a production
// build and to all three otherwise.
struct EventLogManagerInitializer {
  // Absent collaborators are the process's (a test hands in its own
  // connectivity so that no checking loop pings).
  static void InitializeEventLoggerManager(EventLoggerCollaborators collaborators = {});
  // The routing of LoggerOptions::Default for this build.
  static LoggerOptions DefaultOptions();
};

}  // namespace bc::analytics

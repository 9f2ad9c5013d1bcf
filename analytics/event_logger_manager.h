#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/event_log_client_config.h"
#include "analytics/event_logger.h"
#include "analytics/event_logger_manager_impl.h"
#include "analytics/event_value.h"
#include "analytics/game_event.h"
#include "analytics/logger_options.h"

namespace bc::analytics {

// The process's event-logging client behind a static front. Every operation
// but IsInitialized and Initialize raises an invalid-operation error (after a
// Fatal line) while there is no client.
class EventLoggerManager {
 public:
  static bool IsInitialized();
  // Makes the client over `sinks` (served in this order) with the process's
  // connectivity checker, server clock, event cache, key-value store, session
  // store and auto-track settings, replacing any earlier client: that one is
  // unbound and disposed, its sinks are not told. A null sink is an argument error.
  static void Initialize(std::vector<std::shared_ptr<IEventLogger>> sinks, const EventLogClientConfig& config);
  // The same over the given collaborators; an absent one is the process's.
  static void Initialize(std::vector<std::shared_ptr<IEventLogger>> sinks, const EventLogClientConfig& config,
                         EventLoggerCollaborators collaborators);
  // Disposes the client; IsInitialized is false again.
  static void Shutdown();

  static void SetUserId(const std::string& userId);
  static void SendGameEvent(const std::string& eventName, LoggerOptions options = LoggerOptions::Default);
  // Absent parameters are none.
  static void SendGameEvent(const std::string& eventName, const std::optional<EventValueMap>& parameters,
                            LoggerOptions options = LoggerOptions::Default);
  // Sends "item_trace"; absent traces are none.
  static void SendItemTraceEvent(const std::optional<EventValueMap>& parameters,
                                 const std::optional<EventLogItemTraceList>& itemTraces,
                                 LoggerOptions options = LoggerOptions::Default);

  // The current client, or null.
  static std::shared_ptr<EventLoggerManagerImpl> Current();
};

}  // namespace bc::analytics

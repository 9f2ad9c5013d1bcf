/*
 * Forwards to the static client, naming RemoteLog explicitly instead of leaving the routing to the
 * client's default.
 */
#include "analytics/game/event_log_manager.h"

#include "analytics/event_logger_manager.h"

namespace bc::analytics {

void EventLogManager::SendEventLog(const std::string& eventName, const EventValueMap& extraParams) const {
  EventLoggerManager::SendGameEvent(eventName, extraParams, LoggerOptions::RemoteLog);
}

// The map keeps insertion order, so "type" stays ahead of "id".
void EventLogManager::SendEventFunnel(std::int32_t type, std::int32_t id) const {
  EventLoggerManager::SendGameEvent("funnel_insight", EventValueMap{{"type", type}, {"id", id}},
                                    LoggerOptions::RemoteLog);
}

}  // namespace bc::analytics

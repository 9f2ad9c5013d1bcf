/*
 * Builds the same kind of record through EventPayloadFactory as the remote sink does, and prints
 * it instead of posting it, so the log shows the record's fields in readable form. It keeps no
 * state, and custom events produce only a warning.
 */
#include "analytics/sinks/console_event_logger.h"

#include "analytics/event_payload_factory.h"
#include "support/log/package_loggers.h"

namespace bc::analytics {

void ConsoleEventLogger::SendGameEvent(const std::string& eventName, const EventLogParamList& parameters,
                                       const EventLogItemTraceList& itemTraces, const EventLogConfig& config,
                                       const EventLogUserProperty& userProperty) {
  const auto record = EventPayloadFactory::CreateGameEventPayload(eventName, parameters, itemTraces, config,
                                                                  userProperty);
  // The argument 2 is the indent width, which spreads the record over several lines of text within
  // a single log call.
  support::EventLoggingVLog::Info(ToJson(EventValue(record)).dump(2));
}

void ConsoleEventLogger::SendCustomEvent(const std::string&, const std::string&, const EventValueMap&,
                                         const EventLogConfig&, const EventLogUserProperty&) {
  support::EventLoggingVLog::Warning("No logger supported");
}

}  // namespace bc::analytics

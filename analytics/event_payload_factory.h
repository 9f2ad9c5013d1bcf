#pragma once

#include <string>

#include "analytics/event_log_config.h"
#include "analytics/event_value.h"
#include "analytics/game_event.h"

namespace bc::analytics {

// Builds the event record, the wire form of a stamped event.
struct EventPayloadFactory {
  // The 17-key record ("message" ... "values") in its fixed order; parameter
  // values become text through Stringifier::FromObject.
  static EventValueMap CreateGameEventPayload(const std::string& eventName, const EventLogParamList& parameters,
                                              const EventLogItemTraceList& itemTraces, const EventLogConfig& config,
                                              const EventLogUserProperty& userProperty);
};

}  // namespace bc::analytics

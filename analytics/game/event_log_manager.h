#pragma once

#include <cstdint>
#include <string>

#include "analytics/event_value.h"

namespace bc::analytics {

// The game's front for named events and funnel steps, all routed to the
// remote log. Keeps no state; before the client is installed every call
// raises the client's not-initialised error.
class EventLogManager {
 public:
  // The event with exactly these parameters.
  void SendEventLog(const std::string& eventName, const EventValueMap& extraParams) const;
  // "funnel_insight" with "type" then "id".
  void SendEventFunnel(std::int32_t type, std::int32_t id) const;
};

}  // namespace bc::analytics

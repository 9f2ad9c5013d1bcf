#pragma once

#include <string>
#include <vector>

#include "analytics/logger_options.h"
#include "platform/core/json.h"

namespace bc::analytics {

// One parameter of a game event: a name and any JSON value.
struct EventLogParam {
  std::string name;
  core::Json value;

  friend bool operator==(const EventLogParam&, const EventLogParam&) = default;
};

// A game event's parameters in the order the caller gave them; a name may
// appear more than once.
using EventParameters = std::vector<EventLogParam>;

// A game event as the sinks receive it, with the options it was routed by
// (the default already resolved).
struct GameEventLogData {
  std::string EventName;
  EventParameters ParamList;
  analytics::LoggerOptions LoggerOptions = analytics::LoggerOptions::Default;

  friend bool operator==(const GameEventLogData&, const GameEventLogData&) = default;
};

}  // namespace bc::analytics

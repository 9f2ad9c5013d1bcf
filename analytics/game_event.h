#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analytics/event_log_config.h"
#include "analytics/event_value.h"
#include "analytics/logger_options.h"
#include "platform/core/json.h"

namespace bc::analytics {

// One parameter of a game event: a name and any value.
struct EventLogParam {
  std::string name;
  EventValue value;

  friend bool operator==(const EventLogParam&, const EventLogParam&) = default;
};

// A game event's parameters in order; a name may appear more than once.
using EventLogParamList = std::vector<EventLogParam>;

// One item's identity and its amount before and after a change.
struct EventLogItemTrace {
  std::string label;
  std::int32_t id = 0;
  std::int32_t type = 0;
  std::int64_t before = 0;
  std::int64_t after = 0;

  friend bool operator==(const EventLogItemTrace&, const EventLogItemTrace&) = default;
};

using EventLogItemTraceList = std::vector<EventLogItemTrace>;

// A stamped event: what the sinks receive and the cache stores, with the
// options it is routed by (never Default once stamped).
struct GameEventLogData {
  std::string EventName;
  EventLogParamList ParamList;
  EventLogItemTraceList ItemTraceList;
  EventLogConfig Config;
  EventLogUserProperty UserProperty;
  analytics::LoggerOptions LoggerOptions = analytics::LoggerOptions::Default;

  friend bool operator==(const GameEventLogData&, const GameEventLogData&) = default;
};

// The cache's JSON form of a stamped event: keys "EventName", "ParamList",
// "ItemTraceList", "Config", "UserProperty", "LoggerOptions" in this order,
// parameter values in their own JSON types.
core::Json ToJson(const GameEventLogData& event);
// Reads that form back; missing keys keep their defaults and parameter values
// come back as plain values (whole numbers as 64-bit integers). Raises
// FormatException when the text is not an object of that shape.
GameEventLogData GameEventLogDataFromJson(const core::Json& json);

}  // namespace bc::analytics

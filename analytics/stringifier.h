#pragma once

#include <string>

#include "analytics/event_value.h"

namespace bc::analytics {

// How parameter values (and whole records) become text for the sinks.
struct Stringifier {
  // Text as it is; floats and doubles by their shortest invariant text (never
  // the locale's: 0.1f is "0.1"); the integer widths in decimal; anything
  // else (absent, boolean, map, list) as compact JSON, so absent is "null".
  static std::string FromObject(const EventValue& value);
};

}  // namespace bc::analytics

#pragma once

#include <string>

#include "platform/core/date_time.h"

namespace bc::auth {

// One instant of the session clock and whether it came from server time.
struct TimeInfo {
  core::DateTime Utc;
  core::DateTimeOffset UtcDateTimeOffset;
  bool IsServerTime = false;

  TimeInfo() = default;
  TimeInfo(const core::DateTime& utc, bool is_server_time);

  // "<round-trip time> from server" or "... from device"
  std::string ToString() const;
};

// The instant as a date-time with offset; a time that cannot be expressed
// with its offset gives the zero value and a warning.
core::DateTimeOffset ToDateTimeOffset(const core::DateTime& time);

}  // namespace bc::auth

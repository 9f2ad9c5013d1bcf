#pragma once

#include "platform/core/date_time.h"
#include "platform/core/json.h"

namespace bc::backend {

// The settings store's date-time: an object of "_seconds" and "_nanoseconds"
// since the Unix epoch. Read-only: the client never writes settings back.
struct DocumentDateTime {
  // The epoch plus "_seconds" and "_nanoseconds", each rounded to whole
  // milliseconds half away from zero (a missing member counts as 0), in UTC.
  // Anything but an object, null included, raises FormatException.
  static core::DateTime Read(const core::Json& json);
  // Raises NotImplementedException.
  [[noreturn]] static core::Json Write(const core::DateTime& time);
};

}  // namespace bc::backend

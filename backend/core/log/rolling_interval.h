#pragma once

#include <string>
#include <string_view>

#include "backend/core/log/date_time_pattern.h"
#include "platform/core/date_time.h"
#include "platform/core/time_span.h"

namespace bc::backend {

// How often a file log writer starts a new file, and how the file's start
// time appears in its name. Intervals are counted in local time from the
// Unix epoch as the local clock shows it, so hourly files start on the local
// hour and daily files where the epoch falls locally (09:00 under UTC+9).
class RollingInterval {
 public:
  // A non-positive interval is an ArgumentOutOfRangeException; a pattern
  // with an unknown field a FormatException.
  RollingInterval(core::TimeSpan interval, std::string_view dateTimeFormat);

  static const RollingInterval& Hour();  // "yyyyMMdd_HH"
  static const RollingInterval& Day();   // "yyyyMMdd"

  // 1970-01-01T00:00:00 UTC in local time. Worked out on each use, so a
  // zone set for tests applies at once.
  static core::DateTime Base();

  core::TimeSpan Interval() const { return interval_; }
  const std::string& DateTimeFormat() const { return format_.Text(); }

  // The local start of the interval holding `timestamp` (a UTC time; a
  // local one is taken as it is).
  core::DateTime GetFileTime(const core::DateTime& timestamp) const;
  // prefix, the file time in the interval's format, suffix.
  std::string MakeFileName(const core::DateTime& timestamp, std::string_view prefix, std::string_view suffix) const;

 private:
  core::TimeSpan interval_;
  DateTimePattern format_;
};

}  // namespace bc::backend

#pragma once

#include <string_view>

#include "platform/core/date_time.h"
#include "platform/core/time_span.h"

namespace bc::support::time {

// Korea Standard Time: the system zone "Korea Standard Time" or "Asia/Seoul"
// when the system has one, else a fixed UTC+9 zone named "KST".
core::DateTime ToKstFromUtc(const core::DateTime& utc);
// The device's own zone (or the one set below); UTC when the system names none.
core::DateTime ToLocalFromUtc(const core::DateTime& utc);

// Replace the device's zone for ToLocalFromUtc, so that local times (log
// lines, file names) are the same on every machine; the statics reset
// returns to the device's zone. A name the zone database does not know is
// an ArgumentException and keeps the zone in use.
void SetLocalZone(std::string_view zoneName);
void SetLocalZone(core::TimeSpan fixedOffset);
void ResetLocalZone();

}  // namespace bc::support::time

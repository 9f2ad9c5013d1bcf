#pragma once

#include "platform/core/date_time.h"

namespace bc::support::time {

// Korea Standard Time: the system zone "Korea Standard Time" or "Asia/Seoul"
// when the system has one, else a fixed UTC+9 zone named "KST".
core::DateTime ToKstFromUtc(const core::DateTime& utc);
// The device's own zone; UTC when the system names none.
core::DateTime ToLocalFromUtc(const core::DateTime& utc);

}  // namespace bc::support::time

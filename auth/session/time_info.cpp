#include "auth/session/time_info.h"

#include "platform/core/errors.h"
#include "support/log/package_loggers.h"
#include "platform/core/format.h"

namespace bc::auth {

using Log = support::AuthSessionStorageVLog;

TimeInfo::TimeInfo(const core::DateTime& utc, bool is_server_time)
    : Utc(utc), UtcDateTimeOffset(ToDateTimeOffset(utc)), IsServerTime(is_server_time) {}

std::string TimeInfo::ToString() const {
  return core::Format("{0} {1}", Utc.ToRoundTripString(), IsServerTime ? "from server" : "from device");
}

core::DateTimeOffset ToDateTimeOffset(const core::DateTime& time) {
  try {
    // The device runs on UTC, so a time without a zone reads as UTC as well.
    return core::DateTimeOffset(time.WithKind(core::DateTimeKind::Utc));
  } catch (const core::Exception&) {
    Log::Warning("Failed to parse DateTime to DateTimeOffset. Returning default value.");
    return core::DateTimeOffset();
  }
}

}  // namespace bc::auth

/*
 * Answers both clock questions from the time package's static functions, keeping no state of its
 * own.
 */
#include "analytics/time_provider.h"
#include "support/time/velmora_time.h"

namespace bc::analytics {

core::DateTime ServerTimeProvider::UtcNow() const { return support::time::VelmoraTime::Utc(); }

bool ServerTimeProvider::IsServerTime() const { return support::time::VelmoraTime::IsServerTime(); }

}  // namespace bc::analytics

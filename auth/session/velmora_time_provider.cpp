/*
 * Keeps no state and forwards to static clocks: UtcNow and IsServerTime both ask VelmoraTime,
 * while DeviceUtcNow bypasses it and reads DeviceClock.
 */
#include "auth/session/velmora_time_provider.h"

#include "platform/core/device_clock.h"
#include "support/time/velmora_time.h"

namespace bc::auth {

core::DateTime VelmoraTimeProvider::UtcNow() { return support::time::VelmoraTime::Utc(); }
bool VelmoraTimeProvider::IsServerTime() { return support::time::VelmoraTime::IsServerTime(); }
core::DateTime VelmoraTimeProvider::DeviceUtcNow() { return core::DeviceClock::UtcNow(); }

}  // namespace bc::auth

#include "auth/session/velmora_time_provider.h"

#include "auth/session/auth_session_storage.h"
#include "platform/core/device_clock.h"
#include "support/time/velmora_time.h"

namespace bc::auth {

core::DateTime VelmoraTimeProvider::UtcNow() { return support::time::VelmoraTime::Utc(); }
bool VelmoraTimeProvider::IsServerTime() { return support::time::VelmoraTime::IsServerTime(); }
core::DateTime VelmoraTimeProvider::DeviceUtcNow() { return core::DeviceClock::UtcNow(); }

void StartAuthSessionStorage() {
  AuthSessionStorage::SetDefaultInstance(std::make_shared<AuthSessionStorage>(std::make_shared<VelmoraTimeProvider>()));
}

}  // namespace bc::auth

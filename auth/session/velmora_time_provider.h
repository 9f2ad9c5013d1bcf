#pragma once

#include "auth/session/time_provider.h"

namespace bc::auth {

// The client clock (server-corrected once known) beside the device clock.
class VelmoraTimeProvider : public ITimeProvider {
 public:
  core::DateTime UtcNow() override;
  bool IsServerTime() override;
  core::DateTime DeviceUtcNow() override;
};

}  // namespace bc::auth

#pragma once

#include "platform/core/date_time.h"

namespace bc::auth {

// The session store's clock: the client clock (server-corrected once known)
// and the device clock beside it.
class ITimeProvider {
 public:
  virtual ~ITimeProvider() = default;
  virtual core::DateTime UtcNow() = 0;
  virtual bool IsServerTime() = 0;
  virtual core::DateTime DeviceUtcNow() = 0;
};

}  // namespace bc::auth

#pragma once

#include "platform/core/date_time.h"

namespace bc::analytics {

// The clock events are stamped by.
class ITimeProvider {
 public:
  virtual ~ITimeProvider() = default;
  virtual core::DateTime UtcNow() const = 0;
  // Whether UtcNow follows the server's clock.
  virtual bool IsServerTime() const = 0;
};

// The server-corrected clock of the time package.
class ServerTimeProvider final : public ITimeProvider {
 public:
  core::DateTime UtcNow() const override;
  bool IsServerTime() const override;
};

}  // namespace bc::analytics

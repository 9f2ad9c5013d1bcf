#pragma once

#include <cstdint>

namespace bc::backend {

// Retry count and time-out of one use of the backend connection (connect,
// idle release).
struct TimeoutOption {
  std::int32_t retryCount = 1;
  std::int32_t timeoutSec = 5;

  bool operator==(const TimeoutOption&) const = default;
};

}  // namespace bc::backend

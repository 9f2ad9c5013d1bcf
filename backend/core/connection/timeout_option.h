#pragma once

#include <cstdint>
#include <string>

namespace bc::backend {

// Retry count and time-out of one use of the backend connection (connect,
// idle release).
struct TimeoutOption {
  std::int32_t retryCount = 1;
  std::int32_t timeoutSec = 5;

  std::string ToString() const;
  bool operator==(const TimeoutOption&) const = default;
};

}  // namespace bc::backend

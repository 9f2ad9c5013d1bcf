#pragma once

#include <cstdint>

namespace bc::backend {

// Time-out and retry count of one use of the backend connection (connect,
// idle release).
struct TimeoutOption {
  std::int32_t timeoutSec = 5;
  std::int32_t retryCount = 1;
};

}  // namespace bc::backend

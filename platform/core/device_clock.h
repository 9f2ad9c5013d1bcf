#pragma once

#include <functional>

#include "platform/core/date_time.h"

namespace bc::core {

// The device's wall clock. Code asks here instead of the system clock so that
// tests can set the time; the default reads the system clock.
class DeviceClock {
 public:
  static DateTime UtcNow();
  // Replaces the source; an empty function restores the system clock.
  static void SetSource(std::function<DateTime()> source);
};

}  // namespace bc::core

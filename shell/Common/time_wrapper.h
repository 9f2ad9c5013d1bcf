#pragma once

#include <cstdint>
#include <string>

#include "platform/async/task.h"
#include "platform/core/date_time.h"

namespace bc::shell::shared {

// The one clock of every record time, countdown and reset computation.
class TimeWrapper {
 public:
  // The client's UTC time, server-corrected once the server's time is known.
  // The stored offset is deliberately not applied.
  static core::DateTime UtcNow();

  // Kept for the game server's side; nothing on the client reads it.
  static std::int32_t OffsetTime();
  static void SetOffset(std::int32_t offset);

  // The backend's server-notification handler: the client has nothing to do
  // on a notification, so it completes at once without reading the text.
  static async::Task<void> OnNotifyCheck(std::string message);
};

}  // namespace bc::shell::shared

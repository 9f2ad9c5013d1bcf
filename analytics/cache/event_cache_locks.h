#pragma once

#include <memory>

#include "platform/async/async_semaphore.h"

namespace bc::analytics {

// The process-wide single-permit locks of the event cache: one save loop at a
// time, one file operation at a time, one stored-event loop at a time. Each
// client of a two-client process holds its own set.
struct EventCacheLocks {
  std::shared_ptr<async::AsyncSemaphore> saveLoop;
  std::shared_ptr<async::AsyncSemaphore> file;
  std::shared_ptr<async::AsyncSemaphore> storedEventLoop;

  static EventCacheLocks& Get();
};

}  // namespace bc::analytics

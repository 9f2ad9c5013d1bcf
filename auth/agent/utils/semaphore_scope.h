#pragma once

#include <cstdint>
#include <memory>

#include "platform/async/async_semaphore.h"
#include "platform/async/task.h"

namespace bc::auth {

// Owns one slot of a semaphore until destroyed. The auth package's own scope:
// it has no cancellation, only the wait limit.
class SemaphoreScope {
 public:
  // A scope owning a slot, or none when `timeoutMs` passed first (0: one try
  // without waiting, -1: no limit).
  static async::Task<std::unique_ptr<SemaphoreScope>> WaitAsync(async::AsyncSemaphore& semaphore,
                                                                std::int64_t timeoutMs);

  explicit SemaphoreScope(async::AsyncSemaphore& semaphore) : semaphore_(semaphore) {}
  SemaphoreScope(const SemaphoreScope&) = delete;
  SemaphoreScope& operator=(const SemaphoreScope&) = delete;
  ~SemaphoreScope() { semaphore_.Release(); }

 private:
  async::AsyncSemaphore& semaphore_;
};

}  // namespace bc::auth

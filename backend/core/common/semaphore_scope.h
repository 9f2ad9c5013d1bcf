#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/async/async_semaphore.h"
#include "platform/async/cancellation_token.h"
#include "platform/async/task.h"
#include "platform/async/timer_service.h"
#include "platform/core/time_span.h"

namespace bc::backend {

// One permit of a semaphore, returned when the scope is disposed (or
// destroyed). A time-out or a cancellation of the caller's own token gives
// no scope instead of an error.
class SemaphoreScope {
 public:
  // No time span means no limit; whole milliseconds above INT32_MAX are an
  // overflow error.
  static async::Task<std::unique_ptr<SemaphoreScope>> GetAsync(
      async::AsyncSemaphore& semaphore, std::optional<core::TimeSpan> timeout = std::nullopt,
      async::CancellationToken cancellationToken = {}, async::TimerService& timers = async::TimerService::Default());
  // -1 means no limit.
  static async::Task<std::unique_ptr<SemaphoreScope>> GetAsync(
      async::AsyncSemaphore& semaphore, std::int32_t timeoutMs, async::CancellationToken cancellationToken = {},
      async::TimerService& timers = async::TimerService::Default());

  explicit SemaphoreScope(async::AsyncSemaphore& semaphore) : semaphore_(&semaphore) {}
  SemaphoreScope(const SemaphoreScope&) = delete;
  SemaphoreScope& operator=(const SemaphoreScope&) = delete;
  // Returns the permit too; a semaphore already disposed (or full) is
  // ignored here, since a destructor must not raise.
  ~SemaphoreScope();

  // Returns the permit; later calls do nothing. A disposed semaphore raises
  // ObjectDisposedException.
  void Dispose();

 private:
  async::AsyncSemaphore* semaphore_;
};

}  // namespace bc::backend

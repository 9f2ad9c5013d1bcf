/*
 * Waits for a semaphore permit and wraps it in an object that gives it back. The time-span
 * overload only converts its limit to milliseconds and hands over to the integer one, which does
 * the waiting and builds the scope. The scope holds a plain pointer, so the semaphore has to
 * outlive it; a null pointer marks the permit as already returned, for Dispose and the destructor
 * alike.
 */
#include "backend/core/common/semaphore_scope.h"

#include <limits>
#include <utility>

#include "platform/core/errors.h"

namespace bc::backend {

async::Task<std::unique_ptr<SemaphoreScope>> SemaphoreScope::GetAsync(async::AsyncSemaphore& semaphore,
                                                                     std::optional<core::TimeSpan> timeout,
                                                                     async::CancellationToken cancellationToken,
                                                                     async::TimerService& timers) {
  std::int32_t timeout_ms = -1;
  if (timeout) {
    const std::int64_t whole = timeout->WholeMilliseconds();
    // The longest span that passes is 2147483647 ms, about 24.8 days. This overload is not a
    // coroutine, so the error is thrown at the call itself and not through the returned task.
    if (whole > std::numeric_limits<std::int32_t>::max() || whole < std::numeric_limits<std::int32_t>::min()) {
      throw core::OverflowException("The timeout is too long: its milliseconds do not fit 32 bits.");
    }
    timeout_ms = static_cast<std::int32_t>(whole);
  }
  return GetAsync(semaphore, timeout_ms, std::move(cancellationToken), timers);
}

async::Task<std::unique_ptr<SemaphoreScope>> SemaphoreScope::GetAsync(async::AsyncSemaphore& semaphore,
                                                                     std::int32_t timeoutMs,
                                                                     async::CancellationToken cancellationToken,
                                                                     async::TimerService& timers) {
  bool taken = false;
  try {
    // The token is not moved into the call, because the handler below still has to ask it who
    // cancelled.
    taken = co_await semaphore.WaitAsync(timeoutMs, cancellationToken, timers);
  } catch (const core::OperationCanceledException&) {
    // Only the caller's own cancellation means "no scope"; the semaphore
    // going away propagates.
    if (!cancellationToken.IsCancellationRequested()) throw;
  }
  if (!taken) co_return nullptr;
  co_return std::make_unique<SemaphoreScope>(semaphore);
}

SemaphoreScope::~SemaphoreScope() {
  try {
    Dispose();
  } catch (const core::Exception&) {
    // The owner disposed the semaphore first; there is nothing left to return.
  }
}

void SemaphoreScope::Dispose() {
  if (semaphore_ == nullptr) return;
  // The pointer is cleared before Release, so when Release throws, the destructor finds null and
  // does not release a second time.
  auto* semaphore = std::exchange(semaphore_, nullptr);
  semaphore->Release();
}

}  // namespace bc::backend

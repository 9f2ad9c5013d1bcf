#include "analytics/cache/semaphore_resolver.h"

#include <exception>
#include <utility>

namespace bc::analytics {

async::Task<std::optional<SemaphoreResolver>> SemaphoreResolver::WaitAsync(
    std::shared_ptr<async::AsyncSemaphore> semaphore, std::int64_t timeoutMs, async::TimerService& timers) {
  // A try-lock answers now: the callers' "already running" check must not
  // leave a gap in which the running loop could end unseen.
  if (timeoutMs == 0) {
    if (!semaphore->TryWait()) co_return std::nullopt;
    co_return SemaphoreResolver(std::move(semaphore));
  }
  const bool taken = co_await semaphore->WaitAsync(timeoutMs, {}, timers);
  if (!taken) co_return std::nullopt;
  co_return SemaphoreResolver(std::move(semaphore));
}

SemaphoreResolver::SemaphoreResolver(SemaphoreResolver&& other) noexcept
    : semaphore_(std::exchange(other.semaphore_, nullptr)) {}

SemaphoreResolver& SemaphoreResolver::operator=(SemaphoreResolver&& other) noexcept {
  if (this != &other) {
    Dispose();
    semaphore_ = std::exchange(other.semaphore_, nullptr);
  }
  return *this;
}

void SemaphoreResolver::Dispose() noexcept {
  auto semaphore = std::exchange(semaphore_, nullptr);
  if (semaphore == nullptr) return;
  try {
    semaphore->Release();
  } catch (const std::exception&) {
    // A disposed semaphore has no one left to hand the permit to.
  }
}

}  // namespace bc::analytics

#include "auth/agent/utils/semaphore_scope.h"

namespace bc::auth {

async::Task<std::unique_ptr<SemaphoreScope>> SemaphoreScope::WaitAsync(async::AsyncSemaphore& semaphore,
                                                                       std::int64_t timeoutMs) {
  if (timeoutMs == 0) {
    // One try: no timer and no suspension.
    if (!semaphore.TryWait()) co_return nullptr;
    co_return std::make_unique<SemaphoreScope>(semaphore);
  }
  if (!co_await semaphore.WaitAsync(timeoutMs)) co_return nullptr;
  co_return std::make_unique<SemaphoreScope>(semaphore);
}

}  // namespace bc::auth

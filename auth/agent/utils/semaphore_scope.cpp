#include "auth/agent/utils/semaphore_scope.h"

namespace bc::auth {

async::Task<std::unique_ptr<SemaphoreScope>> SemaphoreScope::WaitAsync(async::AsyncSemaphore& semaphore,
                                                                       std::int64_t timeoutMs) {
  bool taken = false;
  if (timeoutMs == 0) {
    // One try: no timer and no suspension.
    taken = semaphore.TryWait();
  } else {
    taken = co_await semaphore.WaitAsync(timeoutMs);
  }
  if (!taken) co_return nullptr;
  co_return std::make_unique<SemaphoreScope>(semaphore);
}

}  // namespace bc::auth

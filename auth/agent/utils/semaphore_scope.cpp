#include "auth/agent/utils/semaphore_scope.h"

namespace bc::auth {

async::Task<std::unique_ptr<SemaphoreScope>> SemaphoreScope::WaitAsync(async::AsyncSemaphore& semaphore,
                                                                       std::int64_t timeoutMs) {
  bool taken = false;
  if (timeoutMs == 0) {
    // One try: no timer and no suspension.
    taken = semaphore.TryWait();
  } else {
    // The task and its token are named first: GCC 12 may destroy the
    // temporaries of a co_await expression twice.
    const async::CancellationToken noCancellation;
    auto waiting = semaphore.WaitAsync(timeoutMs, noCancellation);
    taken = co_await waiting;
  }
  if (!taken) co_return nullptr;
  co_return std::make_unique<SemaphoreScope>(semaphore);
}

}  // namespace bc::auth

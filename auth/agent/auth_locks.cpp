#include "auth/agent/auth_locks.h"

namespace bc::auth::AuthLocks {

// Never destroyed: tasks still waiting at exit must not touch a dead lock.
async::AsyncSemaphore& Operation() {
  static auto* lock = new async::AsyncSemaphore(1, 1);
  return *lock;
}

async::AsyncSemaphore& Reissue() {
  static auto* lock = new async::AsyncSemaphore(1, 1);
  return *lock;
}

}  // namespace bc::auth::AuthLocks

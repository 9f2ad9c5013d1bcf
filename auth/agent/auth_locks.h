#pragma once

#include "platform/async/async_semaphore.h"

namespace bc::auth::AuthLocks {

// One of authenticate, link, transfer, unlink and delete at a time, in the
// whole process; a second caller is refused, never queued.
async::AsyncSemaphore& Operation();
// One token reissue at a time in the whole process (agent and the bearer
// middleware's retry); later ones wait their turn.
async::AsyncSemaphore& Reissue();

}  // namespace bc::auth::AuthLocks

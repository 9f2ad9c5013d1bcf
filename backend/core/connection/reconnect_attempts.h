#pragma once

#include <functional>
#include <string>

#include "backend/core/connection/auth_token_provider.h"
#include "backend/core/connection/timeout_option.h"
#include "platform/async/cancellation_token.h"
#include "platform/async/task.h"
#include "platform/async/timer_service.h"

namespace bc::backend {

enum class ReconnectOutcome {
  Connected,
  // The client ended the connection meanwhile.
  Cancelled,
  // Every attempt failed.
  GaveUp,
};

// One attempt: a new socket and a login with this id token; true when logged in.
using ReconnectAttempt = std::function<async::Task<bool>(std::string id_token)>;

// The attempts of one reconnect, with `option.retryCount` >= 1: first the
// cached id token (not counted), then up to retryCount times a reissue
// (bounded by 2 s) and, when it succeeds, an attempt with the new token,
// which becomes the cached one. A failed reissue is logged at Warning through
// the auth package's logger and retried after 2 s (cut short by `close`); a
// failed attempt is retried at once; an attempt that raises counts as failed.
// `close` cancelled between steps ends with Cancelled. All waits run on
// `timers`.
async::Task<ReconnectOutcome> RunReconnectAttemptsAsync(const TimeoutOption& option, std::string& cached_id_token,
                                                        IAuthTokenProvider& auth, async::TimerService& timers,
                                                        ReconnectAttempt attempt, async::CancellationToken close);

}  // namespace bc::backend

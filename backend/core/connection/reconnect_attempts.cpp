#include "backend/core/connection/reconnect_attempts.h"

#include <chrono>
#include <exception>
#include <utility>

#include "platform/async/cancellation_token_source.h"
#include "platform/async/delay.h"
#include "platform/async/with_cancellation.h"
#include "support/log/package_loggers.h"

namespace bc::backend {

namespace {

constexpr auto kReissueBound = std::chrono::seconds(2);
constexpr auto kReissueRetryPause = std::chrono::seconds(2);

// A raising attempt is a failed one: the next attempt may still succeed.
async::Task<bool> TryAttemptAsync(const ReconnectAttempt& attempt, std::string id_token) {
  try {
    co_return co_await attempt(std::move(id_token));
  } catch (const std::exception&) {
    co_return false;
  }
}

// A provider that ignores its token is cut off at the bound all the same.
async::Task<ReconnectReissue> ReissueBoundedAsync(IAuthTokenProvider& auth, async::TimerService& timers,
                                                  async::CancellationToken close) {
  auto bound = async::CancellationTokenSource::CreateLinkedTokenSource({close});
  bound.CancelAfter(kReissueBound, timers);
  try {
    const auto reissue = auth.ReissueForReconnectAsync(bound.Token());
    co_return co_await async::WithCancellation(reissue, bound.Token());
  } catch (const std::exception&) {
    co_return ReconnectReissue{};
  }
}

// The retry warning reports its member as this loop's name. The option is
// copied: the caller's may be a temporary that ends at the first suspension.
async::Task<ReconnectOutcome> ReconnectAsync(TimeoutOption option, std::string& cached_id_token,
                                             IAuthTokenProvider& auth, async::TimerService& timers,
                                             ReconnectAttempt attempt, async::CancellationToken close) {
  if (close.IsCancellationRequested()) co_return ReconnectOutcome::Cancelled;
  if (co_await TryAttemptAsync(attempt, cached_id_token)) co_return ReconnectOutcome::Connected;

  for (std::int32_t i = 0; i < option.retryCount; ++i) {
    const bool last = i == option.retryCount - 1;
    if (close.IsCancellationRequested()) co_return ReconnectOutcome::Cancelled;
    ReconnectReissue reissue = co_await ReissueBoundedAsync(auth, timers, close);
    if (close.IsCancellationRequested()) co_return ReconnectOutcome::Cancelled;
    if (reissue.Success) {
      cached_id_token = std::move(reissue.IdToken);
      if (co_await TryAttemptAsync(attempt, cached_id_token)) co_return ReconnectOutcome::Connected;
      continue;
    }
    if (last) break;
    support::AuthVLog::Warning("Failed to Reissue AuthToken, retrying...");
    try {
      co_await async::Delay(timers, kReissueRetryPause, close);
    } catch (const std::exception&) {
      // Cut short by the close, seen at the top of the next pass.
    }
  }
  // A close during the last attempt is the client's doing, not a failure.
  co_return close.IsCancellationRequested() ? ReconnectOutcome::Cancelled : ReconnectOutcome::GaveUp;
}

}  // namespace

async::Task<ReconnectOutcome> RunReconnectAttemptsAsync(const TimeoutOption& option, std::string& cached_id_token,
                                                        IAuthTokenProvider& auth, async::TimerService& timers,
                                                        ReconnectAttempt attempt, async::CancellationToken close) {
  return ReconnectAsync(option, cached_id_token, auth, timers, std::move(attempt), std::move(close));
}

}  // namespace bc::backend

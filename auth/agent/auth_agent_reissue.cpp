#include <chrono>
#include <utility>

#include <fmt/format.h>

#include "auth/agent/auth_agent.h"
#include "auth/agent/auth_agent_outcome.h"
#include "auth/agent/auth_locks.h"
#include "auth/agent/result_code.h"
#include "auth/agent/utils/semaphore_scope.h"
#include "auth/agent/utils/task_extensions.h"
#include "platform/async/delay.h"
#include "platform/core/device_clock.h"
#include "platform/core/errors.h"
#include "support/log/package_loggers.h"
#include "support/time/velmora_time.h"

namespace bc::auth {

using Log = support::AuthVLog;

namespace {

constexpr const char* kSchedule = "ScheduleAutoReissueAuthToken";

async::Duration ToDuration(core::TimeSpan span) {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, core::TimeSpan::kTicksPerSecond>>;
  return std::chrono::duration_cast<async::Duration>(Ticks(span.Ticks()));
}

// The wait and the reissue of one scheduled automatic reissue. It holds the
// agent only weakly while waiting; a dropped agent cancels the wait.
async::Task<void> RunAutoReissue(std::weak_ptr<AuthAgent> weakAgent, std::shared_ptr<async::TimerService> timersOwner,
                                 async::TimerService& timers, async::Duration delay, async::CancellationToken token) {
  try {
    auto waiting = async::Delay(timers, delay, token);
    co_await waiting;
    auto agent = weakAgent.lock();
    if (!agent) throw core::OperationCanceledException("The agent is gone.");
    Log::Verbose(fmt::format("{}:: try to reissue auth token.", kSchedule));
    auto reissuing = agent->ReissueAuthTokenAsync(ReissueAuthTokenOptions{}, token);
    const ReissueAuthTokenResult result = co_await reissuing;
    // Replaced while queued for the reissue lock: the newer schedule owns the
    // chain. (A success cancels this source itself by scheduling the next one.)
    if (!result.Success && token.IsCancellationRequested()) {
      throw core::OperationCanceledException("The operation was canceled.");
    }
    Log::Verbose(fmt::format("{0}:: reissue Success: {1}", kSchedule, result.Success ? "True" : "False"));
  } catch (const core::OperationCanceledException&) {
    Log::Verbose(fmt::format("{}::Operation Canceled.", kSchedule));
  } catch (const std::exception& e) {
    Log::Error(fmt::format("{}::{}", kSchedule, e.what()));
  }
  timersOwner.reset();
}

}  // namespace

async::Task<ReissueAuthTokenResult> AuthAgent::ReissueAuthTokenAsync(AuthToken authToken,
                                                                     async::CancellationToken ct) {
  return ReissueAuthTokenAsync(ReissueAuthTokenOptions{false, std::move(authToken), std::nullopt}, ct);
}

async::Task<ReissueAuthTokenResult> AuthAgent::ReissueAuthTokenAsync(ReissueAuthTokenOptions options,
                                                                     async::CancellationToken ct) {
  auto waiting = SemaphoreScope::WaitAsync(AuthLocks::Reissue(), -1);
  auto scope = co_await waiting;
  // A caller that gave up while queued behind another reissue (an automatic
  // one whose wait was replaced) must not send its request.
  if (ct.IsCancellationRequested()) co_return ReissueAuthTokenResult::CreateFailed(Code(EResultCode::Fatal));
  // The answer is saved only while the store still holds this triple: a
  // logout or another sign-in meanwhile must not be undone by it.
  const AuthToken startedFrom = token_storage_->Get();
  const AuthToken token = options.AuthToken == AuthToken{} ? startedFrom : options.AuthToken;
  if (!token.CanReissue()) co_return ReissueAuthTokenResult::CreateFailed(Code(EResultCode::NoLoginHistory));

  if (options.MinRemainingExpiration && support::time::VelmoraTime::IsServerTime()) {
    const core::TimeSpan span = *options.MinRemainingExpiration;
    const core::DateTime now = support::time::VelmoraTime::Utc();
    if (!token.IsAccessTokenExpiringWithin(now, span) && !token.IsIdTokenExpiringWithin(now, span)) {
      Log::Verbose(fmt::format("Skip reissue... {0}: {1:.2f} seconds.", "minRemainingExpiration", span.TotalSeconds()));
      co_return ReissueAuthTokenResult{true,
                                       0,
                                       token.accessToken.value_or(""),
                                       token.refreshToken.value_or(""),
                                       token.idToken.value_or(""),
                                       token};
    }
  }

  Log::Verbose("Try to reissue Authorization Token...");
  ReissueInputDto input{options.UseNextSessionId, token.accessToken, token.refreshToken, Uuid()};
  auto sending = auth_client_->ReissueAsync(std::move(input), ct);
  const ReissueOutputDto output = co_await sending;
  const AuthToken received = output.result.value_or(AuthToken{});
  // A success without a triple to reissue from later would store a logout.
  if (output.resultCode == 0 && !received.CanReissue()) {
    Log::Warning("The reissue answer carried no usable token triple.");
    detail::LogOutcome(Code(EResultCode::Fatal));
    co_return ReissueAuthTokenResult::CreateFailed(Code(EResultCode::Fatal));
  }
  detail::LogOutcome(output.resultCode);
  if (output.resultCode == 0) {
    auto saving = token_storage_->SaveIfUnchangedAsync(startedFrom, received);
    const bool saved = co_await saving;
    if (!saved) {
      co_return ReissueAuthTokenResult::CreateFailed(Code(EResultCode::NoLoginHistory));
    }
    TaskExtensions::Forget(ScheduleAutoReissueAuthToken());
  }
  co_return ReissueAuthTokenResult{output.resultCode == 0,
                                   output.resultCode,
                                   received.accessToken.value_or(""),
                                   received.refreshToken.value_or(""),
                                   received.idToken.value_or(""),
                                   received};
}

async::Task<void> AuthAgent::ScheduleAutoReissueAuthToken() {
  try {
    const AuthToken token = token_storage_->Get();
    const core::DateTime expiredAt = token.AccessTokenExpiredAt();
    if (expiredAt == AuthToken::InfiniteTime()) {
      Log::Verbose(fmt::format("{}::No need to reissue auth token", kSchedule));
      return async::CompletedTask();
    }

    auto source = std::make_shared<async::CancellationTokenSource>();
    const async::CancellationToken cancellation = source->Token();
    std::shared_ptr<async::CancellationTokenSource> previous;
    {
      std::lock_guard lock(mutex_);
      previous = std::exchange(auto_reissue_source_, std::move(source));
    }
    if (previous) {
      previous->Cancel();
      previous->Dispose();
    }

    const core::DateTime issuedAt = token.AccessTokenIssuedAt();
    const core::TimeSpan delay = (expiredAt - issuedAt) - core::TimeSpan::FromMinutes(5);
    if (delay <= core::TimeSpan::Zero()) {
      Log::Verbose(fmt::format("{}::Invalid reissue delay. No need to reissue auth token", kSchedule));
      return async::CompletedTask();
    }
    Log::Verbose(fmt::format(
        "{0}::Schedule Auto Reissue AuthToken in {1}, AccessTokenExpiredAt: {2}, AccessTokenIssuedAt: {3}, "
        "DeviceTime: {4}",
        kSchedule, delay.ToString(), expiredAt.ToRoundTripString(), issuedAt.ToRoundTripString(),
        core::DeviceClock::UtcNow().ToRoundTripString()));
    auto timersOwner = TimersOwner();
    async::TimerService& timers = timersOwner ? *timersOwner : async::TimerService::Default();
    return RunAutoReissue(weak_from_this(), std::move(timersOwner), timers, ToDuration(delay), cancellation);
  } catch (const std::exception& e) {
    Log::Error(fmt::format("{}::{}", kSchedule, e.what()));
    return async::CompletedTask();
  }
}

}  // namespace bc::auth

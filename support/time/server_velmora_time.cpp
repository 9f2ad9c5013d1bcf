/*
 * Reports time as a stored base answer plus the frame time elapsed since that base was taken. The
 * base starts from the device clock, and a successful fetch replaces it; a failed one leaves it
 * untouched, so time keeps advancing from the old base. The retry loop, a direct update and the
 * get-or-fetch call all go through the same update method and share that base. Cancelling the
 * loop's token source is what ends the loop early.
 */
#include "support/time/server_velmora_time.h"

#include "platform/async/delay.h"
#include "platform/async/forget.h"
#include "platform/core/device_clock.h"
#include "platform/core/errors.h"
#include "support/log/package_loggers.h"
#include "support/time/time_zones.h"

namespace bc::support::time {
namespace {


// Both zone conversions happen once, here. Later readings only add elapsed time, so they keep the
// offsets found at this instant until the next successful fetch.
ServerTimeResult ResultAt(const core::DateTime& utc, bool is_server_time) {
  return {utc, ToKstFromUtc(utc), ToLocalFromUtc(utc), is_server_time};
}

}  // namespace

ServerVelmoraTime::ServerVelmoraTime(std::shared_ptr<FrameClock> frameClock,
                                     std::shared_ptr<IServerTimeProvider> provider, async::TimerService& timers)
    : frame_clock_(std::move(frameClock)),
      provider_(std::move(provider)),
      timers_(timers),
      frame_time_at_latest_(frame_clock_->Time()),
      latest_(ResultAt(core::DeviceClock::UtcNow(), false)) {}

ServerVelmoraTime::~ServerVelmoraTime() { Dispose(); }

core::TimeSpan ServerVelmoraTime::SinceLatest() const {
  return core::TimeSpan::FromSecondsF(static_cast<double>(frame_clock_->Time() - frame_time_at_latest_));
}

core::DateTime ServerVelmoraTime::Utc() { return latest_.Utc + SinceLatest(); }
core::DateTime ServerVelmoraTime::Kst() { return latest_.Kst + SinceLatest(); }
core::DateTime ServerVelmoraTime::LocalTime() { return latest_.LocalTime + SinceLatest(); }

// Positive when the device runs ahead: device 12:00:10 against clock 12:00:00 gives +10 s.
core::TimeSpan ServerVelmoraTime::ServerTimeOffset() {
  if (!IsServerTime()) return core::TimeSpan::Zero();
  return core::DeviceClock::UtcNow() - Utc();
}

async::Task<void> ServerVelmoraTime::UpdateServerTimeAsync(async::CancellationToken cancellationToken) {
  VelmoraTimeLog::Verbose("Try to request server time...");
  auto provider = provider_;
  const ServerTimeDto answer = co_await provider->FetchServerTimeAsync(cancellationToken);
  if (answer.IsServerTime) {
    // The base and its frame time must change together. A base taken at frame time 40 but paired
    // with an old mark of 10 would read 30 s ahead.
    latest_ = ResultAt(answer.Datetime, true);
    frame_time_at_latest_ = frame_clock_->Time();
    VelmoraTimeLog::Debug("Received server time!");
  } else {
    VelmoraTimeLog::Warning("Failed to receive server time...");
  }
}

async::Task<ServerTimeResult> ServerVelmoraTime::GetOrFetchServerTimeAsync(async::CancellationToken cancellationToken) {
  // Holds the clock across the await, because its members are read again afterwards. After a
  // failed fetch the result is still filled, with IsServerTime false.
  auto self = shared_from_this();
  if (!IsServerTime()) co_await UpdateServerTimeAsync(cancellationToken);
  co_return ServerTimeResult{Utc(), Kst(), LocalTime(), IsServerTime()};
}

void ServerVelmoraTime::LoopServerTimeCheck() {
  Dispose();
  loop_source_.emplace();
  VelmoraTimeLog::Verbose("LoopServerTimeCheck::Start periodic server time update...");
  async::Forget(RunLoop(shared_from_this(), loop_source_->Token()));
}

// The by-value self lives in the coroutine frame, which is what keeps the clock alive between
// retries.
async::Task<void> ServerVelmoraTime::RunLoop(std::shared_ptr<ServerVelmoraTime> self, async::CancellationToken token) {
  try {
    while (!token.IsCancellationRequested()) {
      co_await self->UpdateServerTimeAsync(token);
      // Nothing sets this flag back to false, so a loop started after an earlier success fetches
      // once and ends, even if that fetch fails.
      if (self->IsServerTime()) break;
      co_await async::Delay(self->timers_, kRetryInterval, token);
    }
    if (token.IsCancellationRequested()) throw core::OperationCanceledException("The operation was canceled.");
  } catch (const core::OperationCanceledException&) {
    VelmoraTimeLog::Verbose("LoopServerTimeCheck::Operation Canceled");
  }
  VelmoraTimeLog::Verbose("LoopServerTimeCheck::Finished periodic server time update...");
}

void ServerVelmoraTime::Dispose() {
  if (!loop_source_) return;
  loop_source_->Cancel();
  loop_source_.reset();
}

}  // namespace bc::support::time

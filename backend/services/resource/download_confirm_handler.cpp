/*
 * Implements the records of the download confirmation: their texts, the equality of time-out
 * policies and the two actions for a late answer. One action logs warnings until its token is
 * canceled, the other returns a failed task. The token is the only link back to the running
 * confirmation.
 */
#include "backend/services/resource/download_confirm_handler.h"

#include <chrono>
#include <ratio>

#include "backend/core/log/nim_log.h"
#include "backend/services/resource/download_context.h"
#include "platform/async/delay.h"
#include "platform/core/errors.h"
#include "platform/core/record_text.h"

namespace bc::backend::download_confirm {
namespace {

async::Duration ToTimerDuration(core::TimeSpan span) {
  // Ticks are units of 100 nanoseconds: 10 seconds are 100,000,000 ticks.
  return std::chrono::duration_cast<async::Duration>(std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>(span.Ticks()));
}

// The wait between warnings is not cancellable: the loop looks at the token
// only when it wakes up.
async::Task<void> WarnUntilConfirmed(async::Duration interval, async::CancellationToken confirmToken) {
  // Warns before the first wait: with a threshold of one minute and an interval of 10 seconds,
  // warnings come at about 60, 70 and 80 seconds.
  while (!confirmToken.IsCancellationRequested()) {
    NimLog::InternalWarn("DownloadConfirmHandler is blocked");
    auto wait = async::Delay(async::TimerService::Default(), interval);
    co_await wait;
  }
}

}  // namespace

std::string ConfirmContext::ToString() const {
  const std::string context = DownloadContext ? DownloadContext->ToString() : std::string();
  return core::RecordText("ConfirmContext").Member("DownloadTargets", backend::ToString(DownloadTargets)).Member("DownloadContext", context).Finish();
}

std::string TimeoutContext::ToString() const {
  return core::RecordText("TimeoutContext")
      .Member("ConfirmContext", ConfirmContext)
      .Member("ConfirmToken", core::RecordText("CancellationToken")
                                  .Member("IsCancellationRequested", ConfirmToken.IsCancellationRequested())
                                  .Finish())
      .Finish();
}

bool operator==(const ConfirmTimeoutPolicy& a, const ConfirmTimeoutPolicy& b) {
  if (a.Threshold != b.Threshold) return false;
  // Reached with a null on either side, this holds only when both are null, and it keeps the
  // dereference below valid.
  if (!a.Then || !b.Then) return a.Then == b.Then;
  return a.Then->Equals(*b.Then);
}

std::string ConfirmTimeoutPolicy::ToString() const {
  return core::RecordText("ConfirmTimeoutPolicy").Member("Threshold", Threshold).Member("Then", Then).Finish();
}

async::Task<void> ITimeoutThen::PrintWarningLog::Do(TimeoutContext context) {
  // Interval and token are copied into the coroutine, so its task does not use this object
  // afterwards.
  return WarnUntilConfirmed(ToTimerDuration(Interval), context.ConfirmToken);
}

bool ITimeoutThen::PrintWarningLog::Equals(const ITimeoutThen& other) const {
  const auto* log = dynamic_cast<const PrintWarningLog*>(&other);
  // The cast gives null for another kind of action, which therefore compares unequal.
  return log != nullptr && *log == *this;
}

std::string ITimeoutThen::PrintWarningLog::ToString() const {
  return core::RecordText("PrintWarningLog").Member("Interval", Interval).Finish();
}

async::Task<void> ITimeoutThen::ThrowTimeoutException::Do(TimeoutContext) {
  // The error travels in the returned task, so it appears when that is awaited, not from the call
  // itself.
  return async::Task<void>::FromException(std::make_exception_ptr(core::TimeoutException("resource download confirm timeout")));
}

}  // namespace bc::backend::download_confirm

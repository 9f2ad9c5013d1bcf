#include <chrono>
#include <exception>
#include <memory>
#include <ratio>
#include <utility>

#include "backend/core/connection/run_on_main_thread.h"
#include "backend/services/resource/download_context.h"
#include "platform/async/cancellation_token_source.h"
#include "platform/async/delay.h"
#include "platform/async/task_completion_source.h"
#include "platform/async/unhandled_error.h"
#include "platform/core/errors.h"

namespace bc::backend {
namespace {

using Handler = DownloadConfirmHandler;
template <typename T>
using WeakState = std::weak_ptr<async::detail::TaskState<T>>;

async::Duration ToTimerDuration(core::TimeSpan span) {
  return std::chrono::duration_cast<async::Duration>(std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>(span.Ticks()));
}

template <typename T>
bool HasEnded(const WeakState<T>& watched) {
  const auto state = watched.lock();
  return state != nullptr && state->IsCompleted();
}

void SignalEnded(async::CancellationTokenSource& source) noexcept {
  try {
    source.Cancel();
  } catch (...) {
    async::ReportUnhandledError(std::current_exception());
  }
}

// Turns a failure the delegate raises at once into the task's failure.
async::Task<bool> AskDelegate(Handler::ConfirmDelegate confirm, Handler::ConfirmContext context) {
  auto asking = confirm(context);
  const bool answer = co_await asking;
  co_return answer;
}

async::Task<void> RunTimeoutThen(std::shared_ptr<Handler::ITimeoutThen> then, Handler::TimeoutContext context) {
  auto acting = then->Do(std::move(context));
  co_await acting;
}

// Waits the threshold, or less when the confirmation ends first (then does
// nothing more), and runs the policy's action on the main thread.
async::Task<void> RunTimeoutPolicy(Handler::ConfirmTimeoutPolicy policy, Handler::ConfirmContext context,
                                   std::shared_ptr<async::CancellationTokenSource> confirmEnded) {
  bool ended = confirmEnded->IsCancellationRequested();
  if (!ended && policy.Threshold > core::TimeSpan::Zero()) {
    auto waiting = async::Delay(async::TimerService::Default(), ToTimerDuration(policy.Threshold), confirmEnded->Token());
    try {
      co_await waiting;
    } catch (const core::OperationCanceledException&) {
      ended = true;
    }
    ended = ended || confirmEnded->IsCancellationRequested();
  }
  if (!ended) {
    const Handler::TimeoutContext timeoutContext{std::move(context), confirmEnded->Token()};
    auto then = policy.Then;
    auto acting = RunOnMainThreadContext([then, timeoutContext] { return RunTimeoutThen(then, timeoutContext); });
    co_await acting;
  }
}

void DecideByAnswer(const async::TaskCompletionSource<void>& outcome, const async::detail::TaskState<bool>& answer) {
  if (answer.Status() != async::TaskStatus::Succeeded) {
    outcome.TrySetException(answer.Error());
  } else if (answer.Result()) {
    outcome.TrySetResult();
  } else {
    outcome.TrySetException(core::OperationCanceledException("denied by DownloadConfirmHandler"));
  }
}

// Ends the signal of the time-out task when the coroutine ends, however it ends.
struct SignalOnExit {
  explicit SignalOnExit(std::shared_ptr<async::CancellationTokenSource> s) : source(std::move(s)) {}
  SignalOnExit(const SignalOnExit&) = delete;
  SignalOnExit& operator=(const SignalOnExit&) = delete;
  ~SignalOnExit() { SignalEnded(*source); }
  std::shared_ptr<async::CancellationTokenSource> source;
};

// Every watcher completes `outcome` through TrySet, so the first to end
// decides and later ones change nothing. The delegate's answer is never
// canceled; the watchers step back once it has come.
async::Task<void> RunConfirmation(std::shared_ptr<const Handler> handler, Handler::ConfirmContext context,
                                  async::CancellationToken token) {
  const async::TaskCompletionSource<void> outcome;
  // Private to the time-out task. Shared by it, by the answer's continuation
  // and by this step, so it is released only once the answer has signalled
  // it and the task has ended, whichever comes last.
  auto confirmEnded = std::make_shared<async::CancellationTokenSource>();
  // Once the step has given up on the answer nobody waits for it any more: a
  // warning loop that went on would report a run that is over.
  const SignalOnExit endWarnings{confirmEnded};

  auto confirm = handler->Delegate;
  const auto confirmation = RunOnMainThreadContext([confirm, context] { return AskDelegate(confirm, context); });
  const WeakState<bool> answer = confirmation.StatePtr();
  confirmation.StatePtr()->OnCompleted(
      [outcome, answer] {
        if (const auto state = answer.lock()) DecideByAnswer(outcome, *state);
      },
      nullptr);
  confirmation.StatePtr()->OnCompleted([confirmEnded] { SignalEnded(*confirmEnded); }, nullptr);

  async::CancellationTokenRegistration cancelWatch;
  if (token.CanBeCanceled()) {
    cancelWatch = token.Register([outcome, answer] {
      if (!HasEnded(answer)) outcome.TrySetCanceled();
    });
  }

  async::Task<void> timeout;
  if (handler->TimeoutPolicy) {
    timeout = RunTimeoutPolicy(*handler->TimeoutPolicy, context, confirmEnded);
    const WeakState<void> acted = timeout.StatePtr();
    timeout.StatePtr()->OnCompleted(
        [outcome, answer, acted] {
          const auto state = acted.lock();
          if (state == nullptr || HasEnded(answer)) return;
          if (state->Status() == async::TaskStatus::Succeeded) {
            outcome.TrySetResult();
          } else {
            outcome.TrySetException(state->Error());
          }
        },
        nullptr);
  }

  auto deciding = outcome.GetTask();
  co_await deciding;
}

}  // namespace

async::Task<void> DownloadContextInternal::Confirm(std::vector<LoadTarget> downloadTargets) const {
  if (!confirmHandler_) return async::CompletedTask();
  return RunConfirmation(confirmHandler_, Handler::ConfirmContext{std::move(downloadTargets), shared_from_this()},
                         cancellationToken_);
}

}  // namespace bc::backend

/*
 * Counts seconds in a coroutine whose progress lives in a shared State. StartTimer holds its own
 * reference to that State and waits on a token; StopTimer, which the destructor also calls,
 * cancels the token, and the count then ends without another callback. Time, IsRunning and
 * IsCancelled just read the State.
 */
#include "shell/UI/timer.h"

#include <chrono>
#include <optional>

#include "platform/async/cancellation_token_source.h"
#include "platform/async/frame_waits.h"
#include "platform/core/errors.h"

namespace bc::shell {

// Shared with the running count, so the count never reads a destroyed timer.
struct Timer::State {
  std::optional<async::CancellationTokenSource> cts;
  std::int32_t targetTime = 0;
  std::int32_t time = 0;
  bool isRunning = false;
  bool isCancelled = false;
};

namespace {

// Clears the flag on every way out of the count, including an exception from OnChangeSec.
struct RunningFlag {
  bool& flag;
  explicit RunningFlag(bool& f) : flag(f) { flag = true; }
  ~RunningFlag() { flag = false; }
};

}  // namespace

Timer::Timer(std::int32_t seconds) : state_(std::make_shared<State>()) { state_->targetTime = seconds; }

Timer::~Timer() { StopTimer(); }

async::Task<void> Timer::StartTimer() {
  if (state_->isRunning) throw core::InvalidOperationException("The timer is already counting.");
  const std::shared_ptr<State> state = state_;
  // The callback is read at every second, so a later subscription still counts.
  Timer* const self = this;
  // StopTimer empties this slot, so each start makes a fresh, uncancelled source.
  state->cts.emplace();
  const async::CancellationToken token = state->cts->Token();
  RunningFlag running(state->isRunning);
  using namespace std::chrono_literals;
  while (true) {
    bool cancelled = false;
    try {
      co_await async::Delay(1s, async::DelayType::UnscaledDeltaTime, token);
    } catch (const core::OperationCanceledException&) {
      cancelled = true;
    }
    // The token is tested as well, for a stop that arrives while the delay completes normally.
    if (cancelled || token.IsCancellationRequested()) {
      state->isCancelled = true;
      co_return;
    }
    ++state->time;
    // With a target of 3 the callback gets 2, 1 and 0, and then the count ends.
    if (self->OnChangeSec) self->OnChangeSec(state->targetTime - state->time);
    if (state->time >= state->targetTime) co_return;
  }
}

void Timer::StopTimer() {
  if (!state_->cts) return;
  auto cts = std::move(state_->cts);
  state_->cts.reset();
  cts->Cancel();
}

std::int32_t Timer::Time() const { return state_->time; }
bool Timer::IsRunning() const { return state_->isRunning; }
bool Timer::IsCancelled() const { return state_->isCancelled; }

}  // namespace bc::shell

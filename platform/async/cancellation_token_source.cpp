/*
 * Owns a shared cancellation state and the two things that can trigger it besides a direct Cancel:
 * a countdown timer and registrations on parent tokens. Both reach the state through weak pointers
 * and do not refer to the source object, so it can be moved or destroyed while they are pending.
 * Dispose drops them but keeps the state, so IsCancellationRequested still answers afterwards.
 */
#include "platform/async/cancellation_token_source.h"

#include <utility>

#include "platform/async/cancellation_state.h"
#include "platform/core/errors.h"

namespace bc::async {

CancellationTokenSource::CancellationTokenSource()
    : state_(std::make_shared<detail::CancellationState>()) {}

CancellationTokenSource::CancellationTokenSource(Duration delay, TimerService& timers)
    : CancellationTokenSource() {
  CancelAfter(delay, timers);
}

CancellationTokenSource::~CancellationTokenSource() { Dispose(); }

// The moved-from source is marked disposed: its destructor then does nothing, and calls such as
// Token raise ObjectDisposedException.
CancellationTokenSource::CancellationTokenSource(CancellationTokenSource&& other) noexcept
    : state_(std::move(other.state_)),
      links_(std::move(other.links_)),
      timer_(std::move(other.timer_)),
      disposed_(std::exchange(other.disposed_, true)) {}

CancellationTokenSource& CancellationTokenSource::operator=(CancellationTokenSource&& other) noexcept {
  if (this != &other) {
    Dispose();
    state_ = std::move(other.state_);
    links_ = std::move(other.links_);
    timer_ = std::move(other.timer_);
    disposed_ = std::exchange(other.disposed_, true);
  }
  return *this;
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(
    const std::vector<CancellationToken>& tokens) {
  CancellationTokenSource linked;
  const std::weak_ptr<detail::CancellationState> weak = linked.state_;
  for (const CancellationToken& token : tokens) {
    if (!token.CanBeCanceled()) continue;
    // One canceled parent settles the result, so the remaining tokens are not linked. A parent
    // canceled between this check and Register is still caught, as Register then runs the callback
    // at once.
    if (token.IsCancellationRequested()) {
      linked.state_->Cancel();
      break;
    }
    linked.links_.push_back(token.Register([weak] {
      if (const auto state = weak.lock()) state->Cancel();
    }));
  }
  return linked;
}

void CancellationTokenSource::ThrowIfDisposed() const {
  if (disposed_ || !state_) {
    throw core::ObjectDisposedException("The CancellationTokenSource has been disposed.");
  }
}

CancellationToken CancellationTokenSource::Token() const {
  ThrowIfDisposed();
  return CancellationToken(state_);
}

bool CancellationTokenSource::IsCancellationRequested() const noexcept {
  return state_ && state_->IsCanceled();
}

void CancellationTokenSource::Cancel() {
  ThrowIfDisposed();
  timer_.Cancel();
  // A callback may destroy this source (its owner ends); the state must
  // outlive the callbacks it is still running.
  const auto state = state_;
  state->Cancel();
}

void CancellationTokenSource::CancelAfter(Duration delay, TimerService& timers) {
  ThrowIfDisposed();
  if (delay < Duration::zero()) {
    throw core::ArgumentOutOfRangeException("The delay must not be negative.");
  }
  if (state_->IsCanceled()) return;
  timer_.Cancel();
  const std::weak_ptr<detail::CancellationState> weak = state_;
  timer_ = timers.Schedule(delay, [weak] {
    if (const auto state = weak.lock()) state->Cancel();
  });
}

void CancellationTokenSource::Dispose() noexcept {
  if (disposed_) return;
  disposed_ = true;
  timer_.Cancel();
  // Destroying a link waits for its callback if a parent is running it on another thread at this
  // moment.
  links_.clear();
}

}  // namespace bc::async

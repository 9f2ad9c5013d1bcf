#pragma once

#include <memory>
#include <vector>

#include "platform/async/cancellation_token.h"
#include "platform/async/timer_service.h"

namespace bc::async {

// Signals cancellation to its tokens. Cancel runs the registered callbacks on
// the calling thread; an error from a callback is raised after all ran.
// Destroying the source disposes it: the CancelAfter timer and the links to
// parent tokens are dropped; tokens handed out keep their state.
class CancellationTokenSource {
 public:
  CancellationTokenSource();
  // Cancels itself once `delay` has passed on `timers`' clock.
  explicit CancellationTokenSource(Duration delay, TimerService& timers = TimerService::Default());
  ~CancellationTokenSource();
  CancellationTokenSource(CancellationTokenSource&&) noexcept;
  CancellationTokenSource& operator=(CancellationTokenSource&&) noexcept;
  CancellationTokenSource(const CancellationTokenSource&) = delete;
  CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;

  // A source canceled as soon as any of `tokens` is.
  static CancellationTokenSource CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens);

  CancellationToken Token() const;
  bool IsCancellationRequested() const noexcept;

  void Cancel();
  // (Re)starts the countdown to cancellation; a negative delay is an argument
  // error. Has no effect once canceled.
  void CancelAfter(Duration delay, TimerService& timers = TimerService::Default());

  // Drops the timer and the links; later Cancel, CancelAfter and Token calls
  // raise ObjectDisposedException. Idempotent.
  void Dispose() noexcept;

 private:
  void ThrowIfDisposed() const;

  std::shared_ptr<detail::CancellationState> state_;
  std::vector<CancellationTokenRegistration> links_;
  Timer timer_;
  bool disposed_ = false;
};

}  // namespace bc::async

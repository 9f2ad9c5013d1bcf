/*
 * Keeps a flag and a one-shot completion source in step under one mutex: opening completes the
 * source, closing replaces it, and a wait takes the task of the current one.
 */
#include "platform/async/async_gate.h"

#include "platform/async/with_cancellation.h"

namespace bc::async {

AsyncGate::AsyncGate(bool open) {
  if (open) Open();
}

bool AsyncGate::IsOpen() const {
  std::lock_guard lock(mutex_);
  return open_;
}

void AsyncGate::Open() {
  TaskCompletionSource<> opened;
  {
    std::lock_guard lock(mutex_);
    if (open_) return;
    open_ = true;
    opened = opened_;
  }
  opened.TrySetResult();  // waiters run outside the lock
}

void AsyncGate::Close() {
  std::lock_guard lock(mutex_);
  if (!open_) return;
  open_ = false;
  // A completed source cannot be reset, so later waiters get a new one while earlier waiters keep
  // their finished task.
  opened_ = TaskCompletionSource<>();
}

Task<void> AsyncGate::WaitAsync(CancellationToken token) const {
  Task<void> opened;
  {
    std::lock_guard lock(mutex_);
    opened = opened_.GetTask();
  }
  return WithCancellation(opened, token);
}

}  // namespace bc::async

#pragma once

#include <mutex>

#include "platform/async/cancellation_token.h"
#include "platform/async/task.h"
#include "platform/async/task_completion_source.h"

namespace bc::async {

// A manual-reset gate: waits pass while it is open and suspend while it is
// closed; opening it lets every waiter through, and it stays open until closed.
class AsyncGate {
 public:
  explicit AsyncGate(bool open = false);

  bool IsOpen() const;
  void Open();
  void Close();

  // Completes when the gate is open; canceled by `token` while waiting.
  Task<void> WaitAsync(CancellationToken token = {}) const;

 private:
  mutable std::mutex mutex_;
  TaskCompletionSource<> opened_;
  bool open_ = false;
};

}  // namespace bc::async

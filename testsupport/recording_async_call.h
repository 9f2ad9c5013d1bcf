#pragma once

#include <functional>
#include <optional>

#include "platform/async/task.h"
#include "platform/async/task_completion_source.h"

namespace bc::testsupport {

// One asynchronous operation a test stands in for: it counts its calls, runs
// `onCall` at each (so a test can see what had happened by then) and completes
// at once, or, after Hold(), only when Release() is called.
class RecordingAsyncCall {
 public:
  std::function<void()> onCall;

  async::Task<void> Call();
  void Hold() { held_ = true; }
  // Completes the held call, if any; later calls complete at once again.
  void Release();
  int Calls() const { return calls_; }

 private:
  int calls_ = 0;
  bool held_ = false;
  std::optional<async::TaskCompletionSource<void>> pending_;
};

}  // namespace bc::testsupport

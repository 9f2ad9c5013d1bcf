#pragma once

#include <atomic>
#include <functional>
#include <mutex>

namespace bc::async::detail {

// One scheduled callback: it either fires or is canceled, never both. The
// callback is released (outside any lock) as soon as it has run or was
// canceled, so callbacks may own what refers back to the timer.
class TimerEntry {
 public:
  explicit TimerEntry(std::function<void()> callback) : callback_(std::move(callback)) {}

  // Runs the callback when still pending; false when it was canceled.
  bool Fire();
  bool Cancel();
  bool IsPending() const noexcept { return state_.load() == kPending; }

 private:
  static constexpr int kPending = 0;
  static constexpr int kFired = 1;
  static constexpr int kCanceled = 2;

  std::function<void()> Take();

  std::atomic<int> state_{kPending};
  std::mutex mutex_;
  std::function<void()> callback_;
};

}  // namespace bc::async::detail

#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace bc::async::detail {

// What a source and its tokens share: the flag and the callbacks.
class CancellationState {
 public:
  bool IsCanceled() const noexcept { return canceled_.load(std::memory_order_acquire); }

  // Returns 0 when already canceled; the caller then runs the callback itself.
  std::uint64_t Add(std::function<void()> callback);

  // True when the callback was removed before it ran. When it is running on
  // another thread, waits until it returns.
  bool Remove(std::uint64_t id);

  // Runs the callbacks, latest first; rethrows the first error after all ran.
  // False when cancellation had been requested before.
  bool Cancel();

 private:
  mutable std::mutex mutex_;
  std::condition_variable callback_done_;
  std::atomic<bool> canceled_{false};
  std::uint64_t last_id_ = 0;
  std::map<std::uint64_t, std::function<void()>> callbacks_;
  std::uint64_t running_id_ = 0;
  std::thread::id running_thread_;
};

}  // namespace bc::async::detail

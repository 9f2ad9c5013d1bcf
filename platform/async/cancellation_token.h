#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace bc::async {

namespace detail {
class CancellationState;
}

// Undoes one Register call: disposing (or destroying) it removes the callback.
// When the callback is running on another thread at that moment, Dispose waits
// for it to return, so what the callback uses may be released right after.
class [[nodiscard]] CancellationTokenRegistration {
 public:
  CancellationTokenRegistration() = default;
  CancellationTokenRegistration(std::weak_ptr<detail::CancellationState> state, std::uint64_t id)
      : state_(std::move(state)), id_(id) {}
  CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept;
  CancellationTokenRegistration& operator=(CancellationTokenRegistration&& other) noexcept;
  CancellationTokenRegistration(const CancellationTokenRegistration&) = delete;
  CancellationTokenRegistration& operator=(const CancellationTokenRegistration&) = delete;
  ~CancellationTokenRegistration() { Dispose(); }

  // Returns true when the callback was removed before it ran.
  bool Dispose() noexcept;

 private:
  std::weak_ptr<detail::CancellationState> state_;
  std::uint64_t id_ = 0;
};

// Observes a CancellationTokenSource. The default token (None) is never canceled.
class CancellationToken {
 public:
  CancellationToken() = default;
  explicit CancellationToken(std::shared_ptr<detail::CancellationState> state)
      : state_(std::move(state)) {}

  static CancellationToken None() { return {}; }

  bool IsCancellationRequested() const noexcept;
  bool CanBeCanceled() const noexcept { return state_ != nullptr; }

  // Raises OperationCanceledException ("The operation was canceled.") once
  // cancellation is requested.
  void ThrowIfCancellationRequested() const;

  // Runs `callback` when cancellation is requested: on the canceling thread, or
  // at once on this thread when the token is canceled already. Callbacks run
  // in reverse order of registration.
  CancellationTokenRegistration Register(std::function<void()> callback) const;

  friend bool operator==(const CancellationToken& a, const CancellationToken& b) {
    return a.state_ == b.state_;
  }

 private:
  friend class CancellationTokenSource;
  std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace bc::async

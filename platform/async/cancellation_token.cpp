/*
 * Keeps a cancel flag and a map of callbacks under rising ids, shared by tokens and registrations.
 * Tokens store callbacks through Add, registrations take them out through Remove, and Cancel sets
 * the flag once and then drains the map. The mutex guards the bookkeeping but is released while a
 * callback runs, so a callback may itself register or dispose others.
 */
#include "platform/async/cancellation_token.h"

#include <exception>
#include <utility>

#include "platform/async/cancellation_state.h"
#include "platform/core/errors.h"

namespace bc::async {
namespace detail {

// Checks the flag under the mutex that Cancel holds when setting it, so a callback is either
// stored in time to be drained or refused with 0. Ids start at 1, which keeps 0 free for that.
std::uint64_t CancellationState::Add(std::function<void()> callback) {
  std::lock_guard lock(mutex_);
  if (IsCanceled()) return 0;
  const std::uint64_t id = ++last_id_;
  callbacks_.emplace(id, std::move(callback));
  return id;
}

bool CancellationState::Remove(std::uint64_t id) {
  std::function<void()> removed;
  std::unique_lock lock(mutex_);
  const auto it = callbacks_.find(id);
  if (it != callbacks_.end()) {
    removed = std::move(it->second);
    callbacks_.erase(it);
    lock.unlock();
    return true;
  }
  // A callback that disposes its own registration is on the running thread; waiting there would
  // never end, so it gets false at once.
  if (running_id_ == id && running_thread_ != std::this_thread::get_id()) {
    callback_done_.wait(lock, [&] { return running_id_ != id; });
  }
  return false;
}

bool CancellationState::Cancel() {
  {
    std::lock_guard lock(mutex_);
    if (IsCanceled()) return false;
    canceled_.store(true, std::memory_order_release);
    running_thread_ = std::this_thread::get_id();
  }
  std::exception_ptr first_error;
  for (;;) {
    std::function<void()> callback;
    {
      std::lock_guard lock(mutex_);
      if (callbacks_.empty()) {
        running_id_ = 0;
        break;
      }
      // The highest id is the latest registration: ids 1, 2, 3 run as 3, 2, 1.
      const auto last = std::prev(callbacks_.end());
      running_id_ = last->first;
      callback = std::move(last->second);
      callbacks_.erase(last);
    }
    try {
      callback();
    } catch (...) {
      if (!first_error) first_error = std::current_exception();
    }
    // Destroys the captures before running_id_ is cleared, so a Remove waiting on another thread
    // returns only when they are gone too.
    callback = nullptr;
    {
      std::lock_guard lock(mutex_);
      running_id_ = 0;
    }
    callback_done_.notify_all();
  }
  if (first_error) std::rethrow_exception(first_error);
  return true;
}

}  // namespace detail

CancellationTokenRegistration::CancellationTokenRegistration(
    CancellationTokenRegistration&& other) noexcept
    : state_(std::move(other.state_)), id_(std::exchange(other.id_, 0)) {}

CancellationTokenRegistration& CancellationTokenRegistration::operator=(
    CancellationTokenRegistration&& other) noexcept {
  if (this != &other) {
    Dispose();
    state_ = std::move(other.state_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

bool CancellationTokenRegistration::Dispose() noexcept {
  const std::uint64_t id = std::exchange(id_, 0);
  auto state = std::exchange(state_, {}).lock();
  return id != 0 && state && state->Remove(id);
}

bool CancellationToken::IsCancellationRequested() const noexcept {
  return state_ && state_->IsCanceled();
}

void CancellationToken::ThrowIfCancellationRequested() const {
  if (IsCancellationRequested()) {
    throw core::OperationCanceledException("The operation was canceled.");
  }
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
  if (!state_) return {};
  // Add receives a copy, because the original is still needed here when it returns 0.
  const std::uint64_t id = state_->Add(callback);
  if (id == 0) {
    callback();
    return {};
  }
  return CancellationTokenRegistration(state_, id);
}

}  // namespace bc::async

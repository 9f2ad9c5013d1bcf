#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "platform/async/executor.h"

namespace bc::async {

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

namespace detail {

// True when `error` holds an OperationCanceledException (or a subtype).
bool IsCancellation(const std::exception_ptr& error) noexcept;

// A new OperationCanceledException with the standard message.
std::exception_ptr MakeCanceledError();

// Rethrows the error of a faulted or canceled task.
[[noreturn]] void ThrowNotSucceeded(TaskStatus status, const std::exception_ptr& error);

// The outcome shared by a task's handles, its producer and its awaiters. It
// completes once (the first completion wins) and may be completed from any
// thread; continuations run on the executor each one named.
class TaskStateBase {
 public:
  using Continuation = std::function<void()>;

  TaskStateBase() = default;
  TaskStateBase(const TaskStateBase&) = delete;
  TaskStateBase& operator=(const TaskStateBase&) = delete;

  TaskStatus Status() const noexcept { return status_.load(std::memory_order_acquire); }
  bool IsCompleted() const noexcept { return Status() != TaskStatus::Pending; }

  // The error of a faulted or canceled task; null otherwise.
  std::exception_ptr Error() const noexcept {
    return IsCompleted() ? error_ : std::exception_ptr{};
  }

  // Stores `continuation` to run on `executor` at completion (at once when the
  // executor is null or current then). Returns false, storing nothing, when the
  // task has completed already.
  bool TryAddContinuation(Continuation continuation, Executor* executor);

  // Like TryAddContinuation, but a completed task dispatches at once.
  void OnCompleted(Continuation continuation, Executor* executor);

  bool TrySetException(std::exception_ptr error) {
    const bool canceled = IsCancellation(error);
    return Complete(canceled ? TaskStatus::Canceled : TaskStatus::Faulted, std::move(error), [] {});
  }

  bool TrySetCanceled(std::exception_ptr error = nullptr) {
    return Complete(TaskStatus::Canceled, error ? std::move(error) : MakeCanceledError(), [] {});
  }

  // Rethrows when the task did not succeed; the task must be complete.
  void ThrowIfNotSucceeded() const {
    const TaskStatus status = Status();
    if (status != TaskStatus::Succeeded) ThrowNotSucceeded(status, error_);
  }

 protected:
  template <typename StoreResult>
  bool Complete(TaskStatus status, std::exception_ptr error, StoreResult&& store) {
    std::vector<std::pair<Continuation, Executor*>> continuations;
    {
      std::lock_guard lock(mutex_);
      if (status_.load(std::memory_order_relaxed) != TaskStatus::Pending) return false;
      store();
      error_ = std::move(error);
      status_.store(status, std::memory_order_release);
      continuations.swap(continuations_);
    }
    for (auto& [continuation, executor] : continuations) Dispatch(std::move(continuation), executor);
    return true;
  }

 private:
  static void Dispatch(Continuation continuation, Executor* executor);

  mutable std::mutex mutex_;
  std::atomic<TaskStatus> status_{TaskStatus::Pending};
  std::exception_ptr error_;
  std::vector<std::pair<Continuation, Executor*>> continuations_;
};

template <typename T>
class TaskState : public TaskStateBase {
 public:
  template <typename U>
  bool TrySetResult(U&& value) {
    return Complete(TaskStatus::Succeeded, nullptr,
                    [&] { value_.emplace(std::forward<U>(value)); });
  }

  // For a state only one producer completes (a coroutine's): stores the value
  // now and publishes it with PublishStagedResult later.
  template <typename U>
  void StageResult(U&& value) {
    value_.emplace(std::forward<U>(value));
  }
  bool PublishStagedResult() { return Complete(TaskStatus::Succeeded, nullptr, [] {}); }

  // The value of a completed task; rethrows when it did not succeed.
  const T& Result() const {
    ThrowIfNotSucceeded();
    return *value_;
  }

  // Moves the value out: how a value that cannot be copied reaches its awaiter.
  T TakeResult() {
    ThrowIfNotSucceeded();
    return std::move(*value_);
  }

 private:
  std::optional<T> value_;
};

template <>
class TaskState<void> : public TaskStateBase {
 public:
  bool TrySetResult() { return Complete(TaskStatus::Succeeded, nullptr, [] {}); }
  void Result() const { ThrowIfNotSucceeded(); }
};

}  // namespace detail
}  // namespace bc::async

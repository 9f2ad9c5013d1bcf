#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "platform/async/executor.h"
#include "platform/async/flow_promise.h"
#include "platform/async/task_state.h"
#include "platform/core/errors.h"

namespace bc::async {

template <typename T = void>
class Task;

namespace detail {

template <typename T>
class TaskPromise;

// Resumes the awaiting coroutine on the executor that was current when it
// awaited: at once when the task completes there, posted otherwise.
template <typename T>
class TaskAwaiter {
 public:
  explicit TaskAwaiter(std::shared_ptr<TaskState<T>> state) : state_(std::move(state)) {}

  bool await_ready() const noexcept { return state_->IsCompleted(); }

  bool await_suspend(std::coroutine_handle<> handle) {
    const auto state = state_;  // the frame holding this awaiter may be gone on return
    return state->TryAddContinuation([handle] { handle.resume(); }, CurrentExecutor());
  }

  decltype(auto) await_resume() const {
    if constexpr (std::is_void_v<T>) {
      state_->Result();
    } else if constexpr (std::is_copy_constructible_v<T>) {
      return T(state_->Result());
    } else {
      return state_->TakeResult();
    }
  }

 private:
  std::shared_ptr<TaskState<T>> state_;
};

// Completes the task after the coroutine frame is gone, so continuations that
// run at once never see the finished coroutine's locals.
template <typename T>
struct FinalAwaiter {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<TaskPromise<T>> handle) noexcept {
    TaskPromise<T>& promise = handle.promise();
    auto state = std::move(promise.state_);
    auto error = std::move(promise.error_);
    auto flow = promise.ResumerFlow();
    if constexpr (!std::is_void_v<T>) {
      if (!error) state->StageResult(std::move(*promise.value_));
    }
    handle.destroy();
    SetCurrentFlow(std::move(flow));
    if (error) {
      state->TrySetException(std::move(error));
    } else if constexpr (std::is_void_v<T>) {
      state->TrySetResult();
    } else {
      state->PublishStagedResult();
    }
  }
  void await_resume() const noexcept {}
};

template <typename T>
struct ValueSlot {
  std::optional<T> value_;
  template <typename U>
  void return_value(U&& value) {
    value_.emplace(std::forward<U>(value));
  }
};

template <>
struct ValueSlot<void> {
  bool value_ = false;
  void return_void() noexcept { value_ = true; }
};

template <typename T>
class TaskPromise : public FlowPromise, public ValueSlot<T> {
 public:
  Task<T> get_return_object();
  std::suspend_never initial_suspend() const noexcept { return {}; }
  FinalAwaiter<T> final_suspend() const noexcept { return {}; }
  void unhandled_exception() noexcept { error_ = std::current_exception(); }

 private:
  friend struct FinalAwaiter<T>;
  std::shared_ptr<TaskState<T>> state_ = std::make_shared<TaskState<T>>();
  std::exception_ptr error_;
};

}  // namespace detail

// The result of an asynchronous operation. A coroutine returning Task starts at
// once (hot) and runs until its first suspension; the task ends with a value,
// an error or cancellation (an OperationCanceledException ends it canceled).
// Handles are cheap to copy and a task may be awaited any number of times
// (each awaiter gets a copy of the value; a value that cannot be copied is
// moved to the first awaiter); awaiting a failed task rethrows its error, a
// canceled one its OperationCanceledException.
template <typename T>
class [[nodiscard]] Task {
 public:
  using promise_type = detail::TaskPromise<T>;
  using ValueType = T;

  Task() = default;
  explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

  template <typename U = T>
    requires(!std::is_void_v<T>)
  static Task FromResult(U&& value) {
    auto state = std::make_shared<detail::TaskState<T>>();
    state->TrySetResult(std::forward<U>(value));
    return Task(std::move(state));
  }
  static Task FromException(std::exception_ptr error) {
    auto state = std::make_shared<detail::TaskState<T>>();
    state->TrySetException(std::move(error));
    return Task(std::move(state));
  }
  static Task FromCanceled(std::exception_ptr error = nullptr) {
    auto state = std::make_shared<detail::TaskState<T>>();
    state->TrySetCanceled(std::move(error));
    return Task(std::move(state));
  }

  bool IsValid() const noexcept { return state_ != nullptr; }
  TaskStatus Status() const { return State().Status(); }
  bool IsCompleted() const { return State().IsCompleted(); }
  bool IsCompletedSuccessfully() const { return Status() == TaskStatus::Succeeded; }
  bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
  bool IsCanceled() const { return Status() == TaskStatus::Canceled; }

  // The error of a faulted or canceled task, else null.
  std::exception_ptr Error() const { return State().Error(); }

  // The value of a completed task; rethrows its error when it failed or was
  // canceled, and raises InvalidOperationException while it is pending.
  decltype(auto) Result() const {
    if constexpr (std::is_void_v<T>) {
      State().Result();
    } else {
      return State().Result();
    }
  }

  // Runs `continuation` once the task completes, on the calling executor.
  void OnCompleted(std::function<void()> continuation) const {
    State().OnCompleted(std::move(continuation), CurrentExecutor());
  }

  detail::TaskAwaiter<T> operator co_await() const { return detail::TaskAwaiter<T>(StatePtr()); }

  const std::shared_ptr<detail::TaskState<T>>& StatePtr() const {
    State();
    return state_;
  }

 private:
  detail::TaskState<T>& State() const {
    if (!state_) ThrowInvalid();
    return *state_;
  }
  [[noreturn]] static void ThrowInvalid();

  std::shared_ptr<detail::TaskState<T>> state_;
};

template <typename T>
void Task<T>::ThrowInvalid() {
  throw core::InvalidOperationException("The task is empty: it belongs to no operation.");
}

// A task that has succeeded already.
inline Task<void> CompletedTask() {
  auto state = std::make_shared<detail::TaskState<void>>();
  state->TrySetResult();
  return Task<void>(std::move(state));
}

template <typename T>
Task<T> detail::TaskPromise<T>::get_return_object() {
  return Task<T>(state_);
}

}  // namespace bc::async

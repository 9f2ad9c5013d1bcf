#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "platform/async/flow_promise.h"
#include "platform/async/task.h"
#include "platform/core/errors.h"

namespace bc::async {

// An asynchronous sequence: a coroutine that may co_await and that co_yields
// values one at a time as its consumer asks for them.
//
//   while (co_await items.MoveNextAsync()) Use(items.Current());
//
// The producer starts with the first MoveNextAsync. A producer error fails
// that MoveNextAsync; the end makes it false. Destroying the sequence (or
// DisposeAsync) ends the producer early and releases its locals, also when the
// consumer leaves its loop by an error; a producer suspended in an await at
// that moment is released when it next yields or ends. One MoveNextAsync at a
// time.
template <typename T>
class [[nodiscard]] AsyncGenerator {
 public:
  class promise_type;
  using Handle = std::coroutine_handle<promise_type>;
  enum class State { Suspended, Running, Yielding, Done };

  AsyncGenerator(AsyncGenerator&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  AsyncGenerator& operator=(AsyncGenerator&& other) noexcept {
    if (this != &other) {
      Release();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  AsyncGenerator(const AsyncGenerator&) = delete;
  AsyncGenerator& operator=(const AsyncGenerator&) = delete;
  ~AsyncGenerator() { Release(); }

  Task<bool> MoveNextAsync() {
    if (!handle_) return Task<bool>::FromResult(false);
    promise_type& promise = handle_.promise();
    auto step = std::make_shared<detail::TaskState<bool>>();
    {
      std::lock_guard lock(promise.mutex_);
      if (promise.state_ == State::Done) return Task<bool>::FromResult(false);
      if (promise.step_) {
        throw core::InvalidOperationException("MoveNextAsync was called while the previous call is pending.");
      }
      promise.step_ = step;
      if (promise.state_ == State::Yielding) {
        promise.resume_requested_ = true;  // the yielding producer goes on by itself
        return Task<bool>(step);
      }
      promise.state_ = State::Running;
    }
    promise.SetResumerFlow(CurrentFlow());
    FlowScope keep_flow(CurrentFlow());
    handle_.resume();
    return Task<bool>(step);
  }

  // The value of the last MoveNextAsync that gave true.
  const T& Current() const {
    if (!handle_ || !handle_.promise().current_) {
      throw core::InvalidOperationException("The sequence has no current value.");
    }
    return *handle_.promise().current_;
  }

  Task<void> DisposeAsync() {
    Release();
    return CompletedTask();
  }

  class promise_type : public detail::FlowPromise {
   public:
    AsyncGenerator get_return_object() { return AsyncGenerator(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }

    struct YieldAwaiter {
      bool await_ready() const noexcept { return false; }
      bool await_suspend(Handle handle) noexcept {
        promise_type& promise = handle.promise();
        std::shared_ptr<detail::TaskState<bool>> step;
        {
          std::lock_guard lock(promise.mutex_);
          promise.state_ = State::Yielding;
          step = std::move(promise.step_);
        }
        step->TrySetResult(true);  // the consumer may ask for the next value right here
        std::unique_lock lock(promise.mutex_);
        if (promise.abandoned_) {
          lock.unlock();
          handle.destroy();
          return true;
        }
        if (promise.resume_requested_) {
          promise.resume_requested_ = false;
          promise.state_ = State::Running;
          return false;  // go on without growing the stack
        }
        promise.state_ = State::Suspended;
        return true;
      }
      void await_resume() const noexcept {}
    };

    template <typename U>
    YieldAwaiter yield_value(U&& value) {
      current_.emplace(std::forward<U>(value));
      return {};
    }

    struct FinalAwaiter {
      bool await_ready() const noexcept { return false; }
      void await_suspend(Handle handle) noexcept {
        promise_type& promise = handle.promise();
        std::shared_ptr<detail::TaskState<bool>> step;
        std::exception_ptr error;
        bool abandoned = false;
        {
          std::lock_guard lock(promise.mutex_);
          promise.state_ = State::Done;
          promise.current_.reset();
          step = std::move(promise.step_);
          error = promise.error_;
          abandoned = promise.abandoned_;
        }
        if (abandoned) handle.destroy();
        if (!step) return;
        if (abandoned) {
          step->TrySetCanceled();
        } else if (error) {
          step->TrySetException(error);
        } else {
          step->TrySetResult(false);
        }
      }
      void await_resume() const noexcept {}
    };

    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { error_ = std::current_exception(); }

   private:
    friend class AsyncGenerator;
    std::mutex mutex_;
    State state_ = State::Suspended;
    std::shared_ptr<detail::TaskState<bool>> step_;
    std::optional<T> current_;
    std::exception_ptr error_;
    bool resume_requested_ = false;
    bool abandoned_ = false;
  };

 private:
  explicit AsyncGenerator(Handle handle) : handle_(handle) {}

  void Release() {
    const Handle handle = std::exchange(handle_, {});
    if (!handle) return;
    promise_type& promise = handle.promise();
    {
      std::lock_guard lock(promise.mutex_);
      if (promise.state_ == State::Running || promise.state_ == State::Yielding) {
        promise.abandoned_ = true;  // the producer releases itself at its next yield or end
        return;
      }
    }
    handle.destroy();
  }

  Handle handle_;
};

}  // namespace bc::async

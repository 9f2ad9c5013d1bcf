#pragma once

#include <coroutine>

#include "platform/async/executor.h"
#include "platform/async/main_thread_context.h"

namespace bc::async {

// Awaitable that continues the coroutine on `executor` (at once when it is
// current already): `co_await SwitchTo(pool);`.
struct SwitchToAwaiter {
  Executor& executor;
  bool await_ready() const noexcept { return CurrentExecutor() == &executor; }
  void await_suspend(std::coroutine_handle<> handle) const {
    executor.Post([handle] { handle.resume(); });
  }
  void await_resume() const noexcept {}
};

inline SwitchToAwaiter SwitchTo(Executor& executor) { return {executor}; }

inline SwitchToAwaiter SwitchToMainThread() { return {MainThreadContext::Instance()}; }

}  // namespace bc::async

#pragma once

#include <coroutine>

#include "platform/async/executor.h"
#include "platform/async/main_thread_context.h"

namespace bc::support::ban_word {

// Hands control back to the caller once: the rest of the coroutine is queued
// on the current executor (the main thread when there is none).
struct YieldOnce {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> handle) const {
    async::Executor* executor = async::CurrentExecutor();
    async::Executor& target = executor != nullptr ? *executor : async::MainThreadContext::Instance();
    target.Post([handle] { handle.resume(); });
  }
  void await_resume() const noexcept {}
};

}  // namespace bc::support::ban_word

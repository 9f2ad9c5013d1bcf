#pragma once

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "backend/core/connection/nimbrel_callback.h"
#include "platform/async/forget.h"
#include "platform/async/task.h"
#include "platform/async/task_completion_source.h"

namespace bc::backend {
namespace detail {

template <typename T>
struct TaskResultOf;
template <typename T>
struct TaskResultOf<async::Task<T>> {
  using type = T;
};

// Runs `fn` and hands its outcome, value or error, to `source`.
template <typename T, typename Fn>
async::Task<void> RunInto(Fn fn, async::TaskCompletionSource<T> source) {
  try {
    auto running = fn();
    if constexpr (std::is_void_v<T>) {
      co_await running;
      source.TrySetResult();
    } else {
      source.TrySetResult(co_await running);
    }
  } catch (...) {
    source.TrySetException(std::current_exception());
  }
}

}  // namespace detail

// Runs the asynchronous function `fn` on the main thread. On the main thread
// itself, or before start-up has set the context, it runs inline and its task
// is returned unchanged; from any other thread the work is posted and the
// returned task ends when the main thread has finished it, with its result or
// its error. The calling thread never blocks.
template <typename Fn>
auto RunOnMainThreadContext(Fn fn) -> decltype(fn()) {
  using T = typename detail::TaskResultOf<decltype(fn())>::type;
  auto* context = NimbrelCallback::MainThreadContext();
  if (context == nullptr || context->IsMainThread()) {
    // A coroutine lambda reads its captures from the closure, not from its
    // frame: the closure has to live until the task it started has ended.
    auto owned = std::make_shared<Fn>(std::move(fn));
    auto task = (*owned)();
    if (task.IsValid() && !task.IsCompleted()) task.OnCompleted([owned] {});
    return task;
  }
  async::TaskCompletionSource<T> source;
  auto work = [fn = std::move(fn), source]() mutable { async::Forget(detail::RunInto<T>(std::move(fn), source)); };
  context->Post(std::move(work));
  return source.GetTask();
}

}  // namespace bc::backend

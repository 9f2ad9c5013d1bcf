/*
 * Tracks in a thread-local pointer which executor a thread is working for, and wraps posted work
 * so that it runs under the poster's flow context.
 */
#include "platform/async/executor.h"

#include <utility>

#include "platform/async/flow_context.h"

namespace bc::async {
namespace {
thread_local Executor* t_current_executor = nullptr;
}  // namespace

void Executor::Post(std::function<void()> work) {
  // CurrentFlow is read here, on the posting thread; the scope then installs that flow around the
  // work and restores the running thread's own.
  Enqueue([flow = CurrentFlow(), work = std::move(work)] {
    FlowScope scope(flow);
    work();
  });
}

Executor* CurrentExecutor() noexcept { return t_current_executor; }

Executor* BindThreadExecutor(Executor* executor) noexcept {
  Executor* previous = t_current_executor;
  t_current_executor = executor;
  return previous;
}

ExecutorScope::ExecutorScope(Executor* executor) noexcept : previous_(t_current_executor) {
  t_current_executor = executor;
}

ExecutorScope::~ExecutorScope() { t_current_executor = previous_; }

void RunOn(Executor* executor, std::function<void()> work) {
  if (executor == nullptr || executor == CurrentExecutor()) {
    work();
  } else {
    executor->Post(std::move(work));
  }
}

}  // namespace bc::async

#pragma once

#include <functional>

namespace bc::async {

// A place where work runs: the main thread, the worker pool. Continuations of
// awaited tasks go back to the executor that was current when they awaited.
class Executor {
 public:
  virtual ~Executor() = default;

  // Queues `work`; may be called from any thread. The caller's flow values
  // (AsyncLocal) travel with the work.
  void Post(std::function<void()> work);

 protected:
  virtual void Enqueue(std::function<void()> work) = 0;
};

// The executor whose work the calling thread runs now; null on a thread that
// belongs to none.
Executor* CurrentExecutor() noexcept;

// Makes `executor` current on the calling thread until changed again; returns
// the previous one. A main-thread context binds itself this way.
Executor* BindThreadExecutor(Executor* executor) noexcept;

// Makes `executor` current on the calling thread for the scope's lifetime.
class ExecutorScope {
 public:
  explicit ExecutorScope(Executor* executor) noexcept;
  ~ExecutorScope();
  ExecutorScope(const ExecutorScope&) = delete;
  ExecutorScope& operator=(const ExecutorScope&) = delete;

 private:
  Executor* previous_;
};

// Runs `work` now when `executor` is null or current, else posts it there.
void RunOn(Executor* executor, std::function<void()> work);

}  // namespace bc::async

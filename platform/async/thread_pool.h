#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/async/executor.h"
#include "platform/async/task.h"
#include "platform/async/task_completion_source.h"

namespace bc::async {

// The worker pool (Boost.Asio thread_pool). Work posted here runs on one of its
// threads, each of which has the pool as its current executor; a task awaited
// from the main thread still resumes there.
class ThreadPool final : public Executor {
 public:
  explicit ThreadPool(std::size_t threads);
  ~ThreadPool() override;  // waits for running work; queued work is dropped
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  // The process-wide worker pool (one thread per core, at least two), made on
  // first use. Reset between tests.
  static ThreadPool& Shared();

  // Runs `work` on the pool; the task ends with its result or error.
  template <typename Work>
  auto Run(Work work) -> Task<std::invoke_result_t<Work&>> {
    using R = std::invoke_result_t<Work&>;
    TaskCompletionSource<R> source;
    Post([source, work = std::move(work)]() mutable {
      try {
        if constexpr (std::is_void_v<R>) {
          work();
          source.TrySetResult();
        } else {
          source.TrySetResult(work());
        }
      } catch (...) {
        source.TrySetException(std::current_exception());
      }
    });
    return source.GetTask();
  }

 protected:
  void Enqueue(std::function<void()> work) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace bc::async

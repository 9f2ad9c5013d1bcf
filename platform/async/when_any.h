#pragma once

#include <cstddef>
#include <vector>

#include "platform/async/task.h"
#include "platform/async/task_completion_source.h"
#include "platform/core/errors.h"

namespace bc::async {

// Completes with the index of the first task to complete (whatever its
// outcome); when several are complete already, the lowest index. An empty
// list is an argument error.
template <typename T>
Task<std::size_t> WhenAny(const std::vector<Task<T>>& tasks) {
  if (tasks.empty()) throw core::ArgumentException("WhenAny needs at least one task.");
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    if (tasks[i].IsCompleted()) return Task<std::size_t>::FromResult(i);
  }
  TaskCompletionSource<std::size_t> first;
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    tasks[i].StatePtr()->OnCompleted([first, i] { first.TrySetResult(i); }, nullptr);
  }
  return first.GetTask();
}

}  // namespace bc::async

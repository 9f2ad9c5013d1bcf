#pragma once

#include <exception>
#include <vector>

#include "platform/async/task.h"

namespace bc::async {

// Completes when every task has completed: with their values in order when all
// succeeded; else with the first failure in order, or canceled when none failed
// but some were canceled.
template <typename T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
  std::exception_ptr failure;
  std::exception_ptr cancellation;
  std::vector<T> values;
  values.reserve(tasks.size());
  for (const Task<T>& task : tasks) {
    try {
      values.push_back(co_await task);
    } catch (...) {
      auto& slot = task.IsCanceled() ? cancellation : failure;
      if (!slot) slot = std::current_exception();
    }
  }
  if (failure) std::rethrow_exception(failure);
  if (cancellation) std::rethrow_exception(cancellation);
  co_return values;
}

Task<void> WhenAll(std::vector<Task<void>> tasks);

}  // namespace bc::async

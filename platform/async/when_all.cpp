/*
 * Awaits the tasks one after another, holding errors back until the last is done: outcomes of
 * canceled, error A, error B end in error A.
 */
#include "platform/async/when_all.h"

namespace bc::async {

Task<void> WhenAll(std::vector<Task<void>> tasks) {
  std::exception_ptr failure;
  std::exception_ptr cancellation;
  for (const Task<void>& task : tasks) {
    try {
      co_await task;
    } catch (...) {
      auto& slot = task.IsCanceled() ? cancellation : failure;
      if (!slot) slot = std::current_exception();
    }
  }
  if (failure) std::rethrow_exception(failure);
  if (cancellation) std::rethrow_exception(cancellation);
}

}  // namespace bc::async

#pragma once

#include <exception>
#include <functional>

#include "platform/async/task.h"
#include "platform/async/unhandled_error.h"

namespace bc::async {

// Lets `task` run on unawaited. When it fails, its error goes to `on_error`
// (by default the unhandled-error handler), on the calling executor;
// cancellation is not an error.
template <typename T>
void Forget(const Task<T>& task,
            std::function<void(std::exception_ptr)> on_error = ReportUnhandledError) {
  // The continuation holds the state until it runs; completion releases it.
  const auto& state = task.StatePtr();
  state->OnCompleted(
      [state, on_error = std::move(on_error)] {
        if (state->Status() == TaskStatus::Faulted) on_error(state->Error());
      },
      CurrentExecutor());
}

}  // namespace bc::async

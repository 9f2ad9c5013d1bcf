#include "platform/async/task_state.h"

#include "platform/async/unhandled_error.h"
#include "platform/core/errors.h"

namespace bc::async::detail {

bool IsCancellation(const std::exception_ptr& error) noexcept {
  if (!error) return false;
  try {
    std::rethrow_exception(error);
  } catch (const core::OperationCanceledException&) {
    return true;
  } catch (...) {
    return false;
  }
}

std::exception_ptr MakeCanceledError() {
  return std::make_exception_ptr(core::OperationCanceledException("The operation was canceled."));
}

void ThrowNotSucceeded(TaskStatus status, const std::exception_ptr& error) {
  if (status == TaskStatus::Pending) {
    throw core::InvalidOperationException("The task has not completed yet.");
  }
  if (error) std::rethrow_exception(error);
  std::rethrow_exception(MakeCanceledError());
}

bool TaskStateBase::TryAddContinuation(Continuation continuation, Executor* executor) {
  std::lock_guard lock(mutex_);
  if (status_.load(std::memory_order_relaxed) != TaskStatus::Pending) return false;
  continuations_.emplace_back(std::move(continuation), executor);
  return true;
}

void TaskStateBase::OnCompleted(Continuation continuation, Executor* executor) {
  if (!TryAddContinuation(continuation, executor)) Dispatch(std::move(continuation), executor);
}

void TaskStateBase::Dispatch(Continuation continuation, Executor* executor) {
  RunOn(executor, [continuation = std::move(continuation)] {
    try {
      continuation();
    } catch (...) {
      ReportUnhandledError(std::current_exception());
    }
  });
}

}  // namespace bc::async::detail

/*
 * Checks what becomes of errors in tasks that nobody awaits. Forget() takes such a task and passes
 * a failure to the process-wide unhandled-error handler, or to a handler given with the call.
 * Cancellation is not reported.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/async/forget.h"
#include "platform/async/task_completion_source.h"
#include "platform/core/errors.h"
#include "tests/platform/async/error_capture.h"

namespace bc::async {
namespace {

Task<void> FailAfter(Task<void> gate, bool cancel) {
  co_await gate;
  if (cancel) throw core::OperationCanceledException("quiet");
  throw std::runtime_error("nobody awaited this");
}


TEST(Forget, AnUnawaitedFailureReachesTheUnhandledErrorHandlerButCancellationDoesNot) {
  testing::ErrorCapture errors;
  TaskCompletionSource<> gate;
  // Both tasks wait on the same gate, so one completion ends them together and the single captured
  // message shows that "quiet" was dropped.
  Forget(FailAfter(gate.GetTask(), false));
  Forget(FailAfter(gate.GetTask(), true));
  EXPECT_TRUE(errors.Messages().empty());
  gate.TrySetResult();
  EXPECT_EQ(errors.Messages(), std::vector<std::string>{"nobody awaited this"});
}

TEST(Forget, AnOwnErrorHandlerTakesThePlaceOfTheDefault) {
  bool default_called = false;
  SetUnhandledErrorHandler([&](std::exception_ptr) { default_called = true; });
  int own_calls = 0;
  // The task has already failed, so the handler runs within Forget() and the count can be checked
  // right away.
  Forget(Task<int>::FromException(std::make_exception_ptr(std::logic_error("x"))),
         [&](std::exception_ptr) { ++own_calls; });
  EXPECT_EQ(own_calls, 1);
  EXPECT_FALSE(default_called);
}

}  // namespace
}  // namespace bc::async

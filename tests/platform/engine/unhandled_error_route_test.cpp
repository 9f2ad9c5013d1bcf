/*
 * Checks that the failure of a task nobody awaits still reaches the log: capture and routing are
 * set up first, then the forgotten task fails and must leave exactly one entry.
 */
#include <gtest/gtest.h>

#include "platform/async/forget.h"
#include "platform/async/task_completion_source.h"
#include "platform/core/errors.h"
#include "platform/engine/capture_sink.h"
#include "platform/engine/unhandled_error_route.h"

namespace bc::engine {
namespace {

TEST(UnhandledErrorRoute, AForgottenTaskThatFailsBecomesAnExceptionEntry) {
  LogCapture capture;
  RouteUnhandledErrorsToLogConsole();
  async::TaskCompletionSource<int> source;
  async::Forget(source.GetTask());
  source.TrySetException(core::TimeoutException("too slow"));
  const auto entries = capture.Entries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].severity, LogSeverity::Exception);
  // The entry's text joins the exception's type name and its message.
  EXPECT_EQ(entries[0].message, "TimeoutException: too slow");
}

}  // namespace
}  // namespace bc::engine

/*
 * Checks how an AsyncLocal value travels through awaits, the main-thread queue and new threads.
 * The tests share one function-local static, so each sets the value it needs before acting.
 * Coroutines are parked on a TaskCompletionSource, which lets a test change or inspect the
 * caller's value while they are suspended and then resume them by completing the gate.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>

#include "platform/async/async_local.h"
#include "platform/async/main_thread_context.h"
#include "platform/async/task.h"
#include "platform/async/task_completion_source.h"

namespace bc::async {
namespace {

AsyncLocal<std::string>& Scope() {
  static AsyncLocal<std::string> scope;
  return scope;
}

Task<std::optional<std::string>> SeenAfterAwait(Task<void> gate) {
  co_await gate;
  co_return Scope().Get();
}

// The later reading goes out through a reference, because the value set in here is not visible to
// the caller's flow. The referenced optional has to outlive the task.
Task<void> SetInside(Task<void> gate, std::optional<std::string>& seen_inside_later) {
  Scope().Set("inner");
  co_await gate;
  seen_inside_later = Scope().Get();
}

TEST(AsyncLocal, AContinuationSeesTheValueItsFlowHadWhenItAwaited) {
  TaskCompletionSource<> gate;
  Scope().Set("outer");
  Task<std::optional<std::string>> task = SeenAfterAwait(gate.GetTask());
  Scope().Set("changed later by the caller");
  gate.TrySetResult();
  EXPECT_EQ(task.Result(), "outer");
  EXPECT_EQ(Scope().Get(), "changed later by the caller");
}

TEST(AsyncLocal, AValueSetInsideAnAwaitedTaskStaysInsideIt) {
  TaskCompletionSource<> gate;
  Scope().Set("outer");
  std::optional<std::string> inside;
  Task<void> task = SetInside(gate.GetTask(), inside);
  EXPECT_EQ(Scope().Get(), "outer") << "the caller's flow is back after the first suspension";
  gate.TrySetResult();
  EXPECT_EQ(inside, "inner");
  EXPECT_EQ(Scope().Get(), "outer") << "resuming the task on this thread does not leak its value";
}

TEST(AsyncLocal, FlowsThroughTheMainThreadQueueAndIsAbsentOnAFreshThread) {
  Scope().Set("posted");
  std::optional<std::string> seen;
  // The item carries the value current at the time of posting, so the Clear() below does not
  // affect what it reads during Drain().
  MainThreadContext::Instance().Post([&] { seen = Scope().Get(); });
  Scope().Clear();
  MainThreadContext::Instance().Drain();
  EXPECT_EQ(seen, "posted");
  EXPECT_EQ(Scope().Get(), std::nullopt);

  // Starts non-empty, so a nullopt afterwards can only have been written by the thread.
  std::optional<std::string> on_thread = "unset";
  Scope().Set("main only");
  std::thread([&] { on_thread = Scope().Get(); }).join();
  EXPECT_EQ(on_thread, std::nullopt);
}

}  // namespace
}  // namespace bc::async

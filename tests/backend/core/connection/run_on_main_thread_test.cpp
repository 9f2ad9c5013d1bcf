/*
 * Checks on which thread RunOnMainThreadContext runs a function, and when. Called on the test
 * thread after NimbrelCallback::Init, the function runs before the call returns. Called from a
 * worker, it stays queued until the test thread pumps. The last test needs a process state in
 * which no main-thread context is installed, so it must not run behind an Init whose effect is
 * still there.
 */
#include "backend/core/connection/run_on_main_thread.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "testsupport/main_thread_pump.h"

namespace bc::backend {
namespace {

// Calls RunOnMainThreadContext from a worker thread and answers its task and
// the thread the function ran on (unset until it ran).
struct WorkerCall {
  async::Task<int> task;
  std::optional<std::thread::id> ran_on;
  bool completed_at_return = false;
};

// Joins the worker before returning, so the caller can read `call` without a lock and nothing is
// pumped in between. The queued function keeps a reference to `call`, which must therefore outlive
// the pump that runs it.
void CallFromWorker(WorkerCall& call, bool fail) {
  std::thread worker([&] {
    call.task = RunOnMainThreadContext([&call, fail]() -> async::Task<int> {
      call.ran_on = std::this_thread::get_id();
      // The co_return below makes this lambda a coroutine, so the exception lands in its task and
      // comes out at Result(), not at the call.
      if (fail) throw std::runtime_error("main-thread work failed");
      co_return 42;
    });
    call.completed_at_return = call.task.IsCompleted();
  });
  worker.join();
}

TEST(RunOnMainThreadContext, OnTheMainThreadRunsInlineAndReturnsTheSameTask) {
  NimbrelCallback::Init();
  async::TaskCompletionSource<std::string> inner;
  bool ran = false;
  auto task = RunOnMainThreadContext([&]() -> async::Task<std::string> {
    ran = true;
    return inner.GetTask();
  });
  EXPECT_TRUE(ran);
  // An equal state pointer shows that no wrapper task was put around the inner one, which is still
  // incomplete here.
  EXPECT_EQ(task.StatePtr(), inner.GetTask().StatePtr());
}

TEST(RunOnMainThreadContext, InlineWorkKeepsItsCapturesUntilItEnds) {
  NimbrelCallback::Init();
  async::TaskCompletionSource<void> gate;
  auto captured = std::make_shared<int>(7);
  const std::weak_ptr<int> watch = captured;
  // A coroutine lambda reads its captures from the closure object, not from its own frame, so the
  // closure has to live across the co_await.
  auto task = RunOnMainThreadContext([captured = std::move(captured), gate]() -> async::Task<int> {
    co_await gate.GetTask();
    co_return *captured;
  });
  // Resuming with the captures gone would read freed memory: stop first.
  ASSERT_FALSE(watch.expired()) << "the closure went while its work was suspended";
  gate.TrySetResult();
  ASSERT_TRUE(testsupport::PumpMainThreadUntilComplete(task));
  EXPECT_EQ(task.Result(), 7);
  EXPECT_TRUE(watch.expired()) << "kept past the end of the work";
}

TEST(RunOnMainThreadContext, FromAWorkerRunsOnTheMainThreadAtTheNextDrain) {
  NimbrelCallback::Init();
  for (const bool fail : {false, true}) {
    SCOPED_TRACE(fail ? "failing" : "succeeding");
    WorkerCall call;
    CallFromWorker(call, fail);
    EXPECT_FALSE(call.completed_at_return);
    EXPECT_FALSE(call.ran_on.has_value());

    ASSERT_TRUE(testsupport::PumpMainThreadUntilComplete(call.task));
    EXPECT_EQ(call.ran_on, std::this_thread::get_id());
    if (fail) {
      EXPECT_THROW(call.task.Result(), std::runtime_error);
    } else {
      EXPECT_EQ(call.task.Result(), 42);
    }
  }
}

TEST(RunOnMainThreadContext, AFunctionWithoutResultFromAWorkerEndsAfterTheMainThreadRanIt) {
  NimbrelCallback::Init();
  bool ran = false;
  async::Task<void> task;
  std::thread worker([&] {
    task = RunOnMainThreadContext([&]() -> async::Task<void> {
      ran = true;
      co_return;
    });
  });
  worker.join();
  EXPECT_FALSE(ran);
  ASSERT_TRUE(testsupport::PumpMainThreadUntilComplete(task));
  EXPECT_TRUE(ran);
  EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST(RunOnMainThreadContext, BeforeStartUpRunsOnTheCallingThread) {
  ASSERT_EQ(NimbrelCallback::MainThreadContext(), nullptr);
  WorkerCall call;
  CallFromWorker(call, false);
  EXPECT_TRUE(call.completed_at_return);
  EXPECT_NE(call.ran_on, std::this_thread::get_id());
  EXPECT_EQ(call.task.Result(), 42);
}

}  // namespace
}  // namespace bc::backend

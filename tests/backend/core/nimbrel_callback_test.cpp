/*
 * Checks the handler lists of NimbrelCallback and the main thread context it keeps for a client. A
 * list runs its handlers in the order they were added and starts the next one only when the task
 * of the one before has finished. The tests hold a handler open or make it throw, then look at the
 * task that Invoke returns. The last test enters and leaves a client scope, because Init and
 * MainThreadContext act on whichever client is current.
 */
#include "backend/core/connection/nimbrel_callback.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/async/main_thread_context.h"
#include "platform/async/task_completion_source.h"
#include "platform/core/client_scope.h"
#include "testsupport/main_thread_pump.h"

namespace bc::backend {
namespace {

TEST(NimbrelCallback, HandlersRunInOrderEachAwaitedAndRemovableById) {
  NimbrelCallback callback;
  std::vector<std::string> seen;
  // Holds the first handler at its co_await until TrySetResult, so the test can look at the list
  // halfway through a run.
  async::TaskCompletionSource<void> gate;
  callback.onNotify.Add([&](std::string payload) -> async::Task<void> {
    seen.push_back("first " + payload);
    co_await gate.GetTask();
  });
  const auto second = callback.onNotify.Add([&](std::string payload) -> async::Task<void> {
    seen.push_back("second " + payload);
    co_return;
  });
  callback.onNotify.Add([&](std::string payload) -> async::Task<void> {
    seen.push_back("third " + payload);
    co_return;
  });
  EXPECT_TRUE(callback.onNotify.Remove(second));
  // The id is used up by the first removal, so a second try reports false.
  EXPECT_FALSE(callback.onNotify.Remove(second));

  auto running = callback.onNotify.Invoke("hello");
  EXPECT_EQ(seen, (std::vector<std::string>{"first hello"}));  // the next waits for the first
  gate.TrySetResult();
  ASSERT_TRUE(testsupport::PumpMainThreadUntilComplete(running));
  EXPECT_TRUE(running.IsCompleted());
  EXPECT_EQ(seen, (std::vector<std::string>{"first hello", "third hello"}));
}

TEST(NimbrelCallback, EmptyListsCompleteAndFailuresReachTheCaller) {
  NimbrelCallback callback;
  EXPECT_TRUE(callback.onReconnect.Empty());
  EXPECT_TRUE(callback.onReconnect.Invoke(NimbrelErrorCode::Success).IsCompleted());

  bool later_ran = false;
  callback.onDisconnect.Add([](NimWebSocketCloseDescription, bool) -> async::Task<void> {
    throw std::runtime_error("handler failed");
    // Never reached, but the co_return makes this lambda a coroutine. Without it the throw would
    // leave the handler call directly instead of being kept in the handler's task.
    co_return;
  });
  callback.onDisconnect.Add([&](NimWebSocketCloseDescription, bool) -> async::Task<void> {
    later_ran = true;
    co_return;
  });
  auto running = callback.onDisconnect.Invoke(NimWebSocketCloseDescription::Kickout, false);
  // No handler suspends here, so the task is complete as soon as Invoke returns and needs no
  // pumping.
  ASSERT_TRUE(running.IsCompleted());
  EXPECT_THROW(running.Result(), std::runtime_error);
  EXPECT_FALSE(later_ran);
}

// Each client of the process posts its connection events to its own main
// thread, and the process's own comes back when the client's scope is left.
TEST(NimbrelCallback, EachClientKeepsItsOwnMainThread) {
  NimbrelCallback::Init();
  async::MainThreadContext* const outside = NimbrelCallback::MainThreadContext();
  async::MainThreadContext* inside = nullptr;
  core::ClientScope client;
  {
    const core::ClientScope::Inside in(client);
    EXPECT_EQ(NimbrelCallback::MainThreadContext(), nullptr) << "a new client has not run its start-up";
    NimbrelCallback::Init();
    inside = NimbrelCallback::MainThreadContext();
    EXPECT_NE(inside, outside);
  }
  EXPECT_EQ(NimbrelCallback::MainThreadContext(), outside);
  {
    const core::ClientScope::Inside in(client);
    // Entering the same client again finds the context that Init set for it the first time; Init
    // is not called twice.
    EXPECT_EQ(NimbrelCallback::MainThreadContext(), inside);
    EXPECT_EQ(NimbrelCallback::MainThreadContext(), &async::MainThreadContext::Instance());
  }
}

}  // namespace
}  // namespace bc::backend

/*
 * Checks how connection events travel from the thread that raises them to the game's handlers.
 * CallbackEvents posts each event to a main thread context, and the handlers run only when that
 * context is drained, which the tests do by pumping or by calling Drain. NimbrelCallback::Init
 * runs on the main thread before any events object is made. The cases cover a throwing handler,
 * the order of mixed events, a null callback and a second client in the same process.
 */
#include "backend/core/connection/callback_events.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/client_scope.h"
#include "testsupport/main_thread_pump.h"
#include "testsupport/recording_log_writer.h"

namespace bc::backend {
namespace {

// Handlers that fail on the first event and record the later ones.
struct FailingOnce {
  std::vector<std::string> seen;
  // Filled before the failure check, so it also counts the call that throws: after two events it
  // has two entries and `seen` has one.
  std::vector<std::thread::id> threads;
  bool failed = false;

  template <typename... Args>
  typename AsyncHandlers<Args...>::Handler Handler() {
    // The handler keeps a pointer to this object, so the object must outlive every event that is
    // still queued.
    return [this](Args... args) -> async::Task<void> {
      threads.push_back(std::this_thread::get_id());
      if (!failed) {
        failed = true;
        throw std::runtime_error("game callback failed");
      }
      seen.push_back(Text(args...));
      co_return;
    };
  }

  // Overload resolution picks the Text that fits the event's arguments, which lets one Handler
  // template serve all three events.
  static std::string Text(const std::string& payload) { return payload; }
  static std::string Text(NimWebSocketCloseDescription reason, bool will_reconnect) {
    return std::to_string(static_cast<int>(reason)) + (will_reconnect ? " true" : " false");
  }
  static std::string Text(NimbrelErrorCode code) { return std::to_string(static_cast<int>(code)); }
};

TEST(CallbackEvents, AFailingCallbackIsLoggedOnceAndTheNextEventStillArrives) {
  struct Case {
    std::string failure_text;
    // Plain function pointers suffice because the lambdas in the table capture nothing; each gets
    // its objects as parameters.
    void (*add)(NimbrelCallback&, FailingOnce&);
    void (*raise)(const CallbackEvents&, int);
    std::string second_seen;
  };
  // Every case raises event 1, which fails, and event 2, which is recorded. The two differ in
  // their arguments, so second_seen proves which one arrived: for onDisconnect `n == 2` gives "6
  // true", where the first event would have given "6 false".
  const std::vector<Case> cases{
      {"onNotify failed!", [](NimbrelCallback& c, FailingOnce& f) { c.onNotify.Add(f.Handler<std::string>()); },
       [](const CallbackEvents& e, int n) { e.RaiseNotify(std::string("payload ").append(std::to_string(n))); }, "payload 2"},
      {"onDisconnect failed!",
       [](NimbrelCallback& c, FailingOnce& f) { c.onDisconnect.Add(f.Handler<NimWebSocketCloseDescription, bool>()); },
       [](const CallbackEvents& e, int n) { e.RaiseDisconnect(NimWebSocketCloseDescription::Kickout, n == 2); },
       "6 true"},
      {"onReconnect failed!",
       [](NimbrelCallback& c, FailingOnce& f) { c.onReconnect.Add(f.Handler<NimbrelErrorCode>()); },
       [](const CallbackEvents& e, int n) {
         e.RaiseReconnect(n == 1 ? NimbrelErrorCode::Success : NimbrelErrorCode::FailedConnect);
       },
       "3"},
  };
  NimbrelCallback::Init();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failure_text);
    auto callback = std::make_shared<NimbrelCallback>();
    FailingOnce handlers;
    c.add(*callback, handlers);
    auto writer = std::make_shared<testsupport::RecordingLogWriter>();
    const CallbackEvents events(callback, testsupport::LoggerWritingTo(writer));

    // Raised from a worker, as the connection's loops do.
    std::thread worker([&] {
      c.raise(events, 1);
      c.raise(events, 2);
    });
    worker.join();
    // The worker has been joined, so both events are already queued, and an empty list means that
    // nothing ran on the worker.
    EXPECT_TRUE(handlers.threads.empty()) << "ran before the main thread drained";

    // One recorded entry is enough to wait for: events run in order, so the failing first one is
    // over by then.
    ASSERT_TRUE(testsupport::PumpMainThreadUntil([&] { return handlers.seen.size() == 1; }));
    EXPECT_EQ(handlers.seen, (std::vector<std::string>{c.second_seen}));
    EXPECT_EQ(handlers.threads, (std::vector<std::thread::id>(2, std::this_thread::get_id())));
    EXPECT_EQ(writer->Messages(), (std::vector<std::string>{c.failure_text}));
    ASSERT_EQ(writer->Events().size(), 1U);
    EXPECT_EQ(writer->Events().front().level, LogLevel::Error);
  }
}

TEST(CallbackEvents, EventsRunInRaisingOrderEvenOnTheMainThread) {
  NimbrelCallback::Init();
  auto callback = std::make_shared<NimbrelCallback>();
  std::vector<std::string> seen;
  callback->onNotify.Add([&](std::string payload) -> async::Task<void> {
    seen.push_back(payload);
    co_return;
  });
  callback->onReconnect.Add([&](NimbrelErrorCode code) -> async::Task<void> {
    seen.push_back(std::string("reconnect ").append(std::to_string(static_cast<int>(code))));
    co_return;
  });
  // No logger is given; raising events works without one.
  const CallbackEvents events(callback, nullptr);
  events.RaiseNotify("a");
  events.RaiseReconnect(NimbrelErrorCode::Success);
  events.RaiseNotify("b");
  // Raising on the main thread queues as well. A direct call could overtake events queued earlier.
  EXPECT_TRUE(seen.empty()) << "posted, never called directly";
  ASSERT_TRUE(testsupport::PumpMainThreadUntil([&] { return seen.size() == 3; }));
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "reconnect 0", "b"}));

  const CallbackEvents without_callback(nullptr, nullptr);
  without_callback.RaiseNotify("dropped");
  // Without a callback nothing is even posted, so the queue stays empty.
  EXPECT_EQ(async::MainThreadContext::Instance().PendingCount(), 0U);
}

// A connection raises its events from I/O threads at any time, also while
// another client of the process is swapped in: they still reach the main
// thread of the client that made the events object.
TEST(CallbackEvents, EventsGoToTheMainThreadTheyWereMadeOn) {
  NimbrelCallback::Init();
  auto callback = std::make_shared<NimbrelCallback>();
  std::vector<std::string> seen;
  callback->onNotify.Add([&](std::string payload) -> async::Task<void> {
    seen.push_back(payload);
    co_return;
  });
  core::ClientScope client;
  // Optional, so that the object can be built inside the client's scope and still be used after
  // that scope has ended.
  std::optional<CallbackEvents> events;
  {
    const core::ClientScope::Inside in(client);
    NimbrelCallback::Init();
    events.emplace(callback, nullptr);
  }
  std::thread worker([&] { events->RaiseNotify("for the client"); });
  worker.join();
  EXPECT_EQ(async::MainThreadContext::Instance().PendingCount(), 0U) << "posted to the process's own main thread";
  {
    const core::ClientScope::Inside in(client);
    // Drain returns the number of items it ran, so 1 shows that the event waited in this client's
    // queue.
    EXPECT_EQ(async::MainThreadContext::Instance().Drain(), 1U);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"for the client"}));
}

}  // namespace
}  // namespace bc::backend

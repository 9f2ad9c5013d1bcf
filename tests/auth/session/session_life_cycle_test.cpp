/*
 * Drives AuthSessionStorage through start, pause, focus, end, disposal and destruction, and checks
 * which of its own events come out. The first fixture raises the listener's events by hand, so a
 * test picks exactly what reaches the store. The second lets start-up do the wiring and raises
 * engine callbacks, which adds the frame that focus waits for. Both take the time from a manual
 * clock that moves when a test advances it, and handlers append words to a vector that is compared
 * in order.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "auth/session/auth_session_storage.h"
#include "auth/session/life_cycle_listener.h"
#include "auth/session/start_up.h"
#include "platform/async/manual_clock.h"
#include "platform/core/device_clock.h"
#include "platform/engine/application_life_cycle.h"
#include "platform/engine/capture_sink.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/scene/scene_manager.h"
#include "support/log/package_loggers.h"

namespace bc::auth {
namespace {

using core::DateTime;
using core::DateTimeKind;
using namespace std::chrono_literals;

// A fixed UTC start lets the tests compare session times exactly instead of within a tolerance.
const DateTime kStart = DateTime::Create(2025, 4, 1, 9, 0, 0, 0, DateTimeKind::Utc);

// The session clock on a manual clock: the device time is kStart plus the clock's time.
struct ManualTimeProvider : ITimeProvider {
  // Held by reference, so the clock must outlive each store that uses this provider; the fixtures
  // declare their clock first for that.
  async::ManualClock& clock;
  explicit ManualTimeProvider(async::ManualClock& c) : clock(c) {}
  DateTime Now() const {
    // Time since the clock's epoch is cut to whole milliseconds: an untouched clock gives
    // 9:00:00.000, and Advance(1ms) gives 9:00:00.001.
    return kStart + core::TimeSpan::FromMilliseconds(
                        std::chrono::duration_cast<std::chrono::milliseconds>(clock.Now().time_since_epoch()).count());
  }
  DateTime UtcNow() override { return Now(); }
  bool IsServerTime() override { return false; }
  DateTime DeviceUtcNow() override { return Now(); }
};

// A listener whose events the test raises itself.
struct HandListener : ILifeCycleListener {
  // Public, so that a test can count the handlers left on an event and see whether a store has let
  // go of the listener.
  core::Event<> focused, paused, ended;
  core::HandlerId AddAppFocused(Handler h, core::HandlerKey k = {}) override { return focused.Add(std::move(h), k); }
  bool RemoveAppFocused(core::HandlerId id) override { return focused.Remove(id); }
  core::HandlerId AddAppPaused(Handler h, core::HandlerKey k = {}) override { return paused.Add(std::move(h), k); }
  bool RemoveAppPaused(core::HandlerId id) override { return paused.Remove(id); }
  core::HandlerId AddAppEnded(Handler h, core::HandlerKey k = {}) override { return ended.Add(std::move(h), k); }
  bool RemoveAppEnded(core::HandlerId id) override { return ended.Remove(id); }
  void OnAppFocus() override { focused(); }
  void OnAppPause() override { paused(); }
  void OnAppEnd() override { ended(); }
};

// Member order matters: the store is built from the clock and the listener, and being declared
// after them it is destroyed before them.
struct SessionLifeCycleTest : testing::Test {
  async::ManualClock clock;
  std::shared_ptr<HandListener> listener = std::make_shared<HandListener>();
  AuthSessionStorage store{std::make_shared<ManualTimeProvider>(clock), listener};
  std::vector<std::string> events;

  // These handlers stay registered in each test of the fixture, next to those a test adds itself.
  void SetUp() override {
    store.AddSessionStarted([this] { events.push_back("started"); });
    store.AddSessionResumed([this] { events.push_back("resumed"); });
    store.AddBeforeSessionPause([this] { events.push_back("pause"); });
    store.AddBeforeSessionEnd([this] { events.push_back("end"); });
  }
};

TEST_F(SessionLifeCycleTest, SecondStartTakesTheEarlierNextIdAndKeepsTheAccount) {
  store.Set<std::string>(std::string(DataKeyConst::AccountId), "acc-7", DataScope::Application);
  store.StartSession();
  store.Set<std::string>("draft", "x", DataScope::Session);
  // Moves the clock between the starts, so the start time checked below can only come from the
  // second one.
  clock.Advance(1ms);
  // Read before the second start: the id announced here must be the one that start then takes.
  const std::string next = store.NextSessionId();
  store.StartSession();
  EXPECT_EQ(store.SessionId(), next);
  EXPECT_EQ(store.SessionStartTimeInfo().Utc, kStart + core::TimeSpan::FromMilliseconds(1));
  std::string value;
  // A new session drops the values of Session scope, while those of Application scope, here the
  // account id, live on.
  EXPECT_FALSE(store.TryGet("draft", value));
  EXPECT_TRUE(store.TryGet(DataKeyConst::AccountId, value));
  EXPECT_EQ(value, "acc-7");
  // The second start happens while a session is active, yet raises neither "pause" nor "end" for
  // the old one.
  EXPECT_EQ(events, (std::vector<std::string>{"started", "started"}));
}

TEST_F(SessionLifeCycleTest, TimeAwayDecidesBetweenResumeAndNewSession) {
  struct Case {
    const char* name;
    bool pause;
    std::chrono::milliseconds away;
    bool new_session;
  };
  // The first two cases stand on either side of the limit: 599 seconds away resumes, 600 seconds
  // starts anew, so ten minutes exactly already counts as too long. The third is far beyond it,
  // but without a pause there is no moment to measure from.
  const Case cases[] = {
      {"9:59 away resumes", true, 9min + 59s, false},
      {"10:00 away starts anew", true, 10min, true},
      {"focus without a pause resumes", false, 30min, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A store of its own: a pause of an earlier case would count in this one.
    HandListener hand;
    // The empty deleter lets a shared_ptr point at the stack object without freeing it. This holds
    // because hand is declared before fresh and so outlives it.
    AuthSessionStorage fresh{std::make_shared<ManualTimeProvider>(clock), std::shared_ptr<HandListener>(&hand, [](auto*) {})};
    std::vector<std::string> seen;
    fresh.AddSessionStarted([&] { seen.push_back("started"); });
    fresh.AddSessionResumed([&] { seen.push_back("resumed"); });
    fresh.AddBeforeSessionPause([&] { seen.push_back("pause"); });
    fresh.StartSession();
    const std::string id = fresh.SessionId();
    // Drops the "started" of the set-up, so that seen holds just what the pause and the return
    // raise.
    seen.clear();
    if (c.pause) hand.OnAppPause();
    clock.Advance(c.away);
    hand.OnAppFocus();
    EXPECT_TRUE(fresh.IsSessionActive());
    // Comparing two booleans covers both directions: the id must change for a new session and must
    // stay the same for a resumed one.
    EXPECT_EQ(fresh.SessionId() != id, c.new_session);
    // A return after too long shows as "pause" then "started"; "resumed" must not appear beside
    // it.
    const std::vector<std::string> expected =
        c.pause ? std::vector<std::string>{"pause", c.new_session ? "started" : "resumed"}
                : std::vector<std::string>{"resumed"};
    EXPECT_EQ(seen, expected);
  }
}

TEST_F(SessionLifeCycleTest, InactiveStoreIgnoresPauseFocusAndEnd) {
  engine::LogCapture capture;
  // The level is set on the logger type, not on this store, and must be in place before the
  // events, or the skip messages could be filtered out before the capture sees them.
  support::AuthSessionStorageVLog::SetLogLevel(support::LogLevel::All);
  listener->OnAppPause();
  listener->OnAppFocus();
  listener->OnAppEnd();
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(capture.Contains("Session is not active. Skipping pause."));
  EXPECT_TRUE(capture.Contains("Session is not active. Skipping focus."));
  EXPECT_TRUE(capture.Contains("Session is not active. Skipping end."));
  // The pause while inactive stamped nothing: a later session's return after
  // long away measures from no pause and resumes.
  clock.Advance(20min);
  store.StartSession();
  clock.Advance(1min);
  // Had the early pause been stamped, this focus would measure 21 minutes, go past the ten-minute
  // limit and add a second "started".
  listener->OnAppFocus();
  EXPECT_EQ(events, (std::vector<std::string>{"started", "resumed"}));
  // The maximum date stands for "no pause recorded".
  EXPECT_EQ(store.SessionPauseTimeInfo().Utc, DateTime::MaxValue(DateTimeKind::Utc));
}

TEST_F(SessionLifeCycleTest, ReAddingAHandlerMovesItToTheEnd) {
  std::vector<std::string> order;
  // A key is an address together with a name. Adding under an equal key replaces the earlier
  // handler and puts the new one last, so "first" never runs.
  const core::HandlerKey first{&order, "first"};
  store.AddSessionStarted([&] { order.push_back("first"); }, first);
  // Same address but another name, hence a different key that replaces nothing.
  store.AddSessionStarted([&] { order.push_back("second"); }, core::HandlerKey{&order, "second"});
  store.AddSessionStarted([&] { order.push_back("first again"); }, first);
  store.StartSession();
  EXPECT_EQ(order, (std::vector<std::string>{"second", "first again"}));
}

TEST_F(SessionLifeCycleTest, AMovedHandlerIsRemovedByItsKey) {
  int runs = 0;
  const core::HandlerKey key{&runs, "counter"};
  // The second add under this key hands out a new id, so the first id matches nothing any more
  // while the key still finds the handler.
  const core::HandlerId firstId = store.AddSessionResumed([&] { ++runs; }, key);
  store.AddSessionResumed([&] { ++runs; }, key);
  EXPECT_FALSE(store.RemoveSessionResumed(firstId));  // the re-add voided it
  EXPECT_TRUE(store.RemoveSessionResumed(key));
  EXPECT_FALSE(store.RemoveSessionResumed(key));
  store.StartSession();
  store.ResumeSession();
  EXPECT_EQ(runs, 0);
}

TEST_F(SessionLifeCycleTest, DisposeLeavesTheListenerAndUnpublishesOnlyItself) {
  // Shares the listener with the fixture's store, so disposing one can be told apart from
  // disposing the other.
  auto published = std::make_shared<AuthSessionStorage>(std::make_shared<ManualTimeProvider>(clock), listener);
  AuthSessionStorage::SetDefaultInstance(published);
  store.Set<int>("n", 1, DataScope::Application);
  store.StartSession();
  store.Dispose();
  EXPECT_EQ(AuthSessionStorage::DefaultInstancePtr(), published);  // another store stays published
  int value = 0;
  EXPECT_FALSE(store.TryGet("n", value));
  // Clears whatever the start and the disposal recorded; from here on any entry would be a handler
  // that survived Dispose.
  events.clear();
  listener->OnAppPause();
  listener->OnAppEnd();
  // A disposed store can still start a session: it becomes active but has no handlers left to
  // tell.
  store.StartSession();
  EXPECT_TRUE(events.empty());  // neither the listener nor its own handlers reach it
  EXPECT_TRUE(store.IsSessionActive());

  published->StartSession();
  published->Dispose();
  // Disposing the published store itself does clear the default instance, and reading it then
  // throws.
  EXPECT_THROW(AuthSessionStorage::DefaultInstance(), core::InvalidOperationException);
  // Zero handlers show that both stores have left the shared listener.
  EXPECT_EQ(listener->paused.Count(), 0u);
}

TEST_F(SessionLifeCycleTest, DestroyedStoreLeavesTheListener) {
  {
    AuthSessionStorage other{std::make_shared<ManualTimeProvider>(clock), listener};
    // One handler from the fixture's store and one from other.
    EXPECT_EQ(listener->focused.Count(), 2u);
  }
  // Leaving the scope is enough, without a call to Dispose. A handler left behind would be called
  // on a dead store by the focus below.
  EXPECT_EQ(listener->focused.Count(), 1u);
  listener->OnAppFocus();  // reaches only the live store
}

// The whole path from the engine's callbacks, as start-up wires it.
struct SessionStartUpPathTest : testing::Test {
  async::ManualClock clock;
  // The engine is given the address of the clock, so the clock is declared first.
  engine::Engine engine{engine::Engine::Options{&clock}};
  std::vector<std::string> events;

  SessionStartUpPathTest() {
    // Must come before start-up, so that session times follow the manual clock and the start time
    // can be compared with kStart.
    core::DeviceClock::SetSource([this] { return ManualTimeProvider(clock).Now(); });
    // Publishes the default store; DefaultInstance throws until a store has been published.
    StartAuthSessionStorage();
    auto& store = AuthSessionStorage::DefaultInstance();
    store.AddSessionResumed([this] { events.push_back("resumed"); });
    store.AddBeforeSessionPause([this] { events.push_back("pause"); });
    store.AddBeforeSessionEnd([this] { events.push_back("end"); });
  }
  // Advances the clock before running the frame, so code in the frame sees the new time. The
  // engine takes seconds: 16ms becomes 0.016.
  void Step(std::chrono::milliseconds dt) {
    clock.Advance(dt);
    engine.Step(std::chrono::duration<double>(dt).count());
  }
};

TEST_F(SessionStartUpPathTest, PauseEndFocusesAfterOneFrameAndQuitEnds) {
  // Start-up has just added its object, so it is the last root; the name check confirms that it is
  // the right one.
  auto* kept = engine::SceneManager::DontDestroyOnLoadScene().GetRootGameObjects().back();
  EXPECT_EQ(kept->name(), "AuthSessionManagement.LifeCycleListener");
  ASSERT_NE(kept->GetComponent<LifeCycleListener>(), nullptr);

  auto& store = AuthSessionStorage::DefaultInstance();
  store.StartSession();
  EXPECT_EQ(store.SessionStartTimeInfo().Utc, kStart);
  // Opened after StartSession, so messages of the start stay out of the exact comparison below.
  engine::LogCapture capture;
  engine::ApplicationLifeCycleDriver::SimulateFocus(false);  // focus alone is not the session's business
  engine::ApplicationLifeCycleDriver::SimulatePause(true);
  EXPECT_EQ(events, std::vector<std::string>{"pause"});
  // Two minutes is within the limit, so a resume is due. Moving the clock alone runs no frame.
  clock.Advance(2min);
  engine::ApplicationLifeCycleDriver::SimulatePause(false);
  engine::ApplicationLifeCycleDriver::SimulateFocus(true);
  EXPECT_EQ(events, std::vector<std::string>{"pause"});  // not yet: one frame first
  Step(16ms);
  EXPECT_EQ(events, (std::vector<std::string>{"pause", "resumed"}));
  // Compares the whole list, so one extra or missing message fails the test as well as a changed
  // text.
  EXPECT_EQ(capture.Messages(),
            (std::vector<std::string>{
                "VLog|INFO|Velmora.AuthSessionManagement|LifeCycleListener.OnAppPause::Start",
                "VLog|INFO|Velmora.AuthSessionManagement|Session Paused!",
                "VLog|INFO|Velmora.AuthSessionManagement|LifeCycleListener.OnAppPause::Complete",
                "VLog|INFO|Velmora.AuthSessionManagement|LifeCycleListener.OnAppFocus::Start",
                "VLog|INFO|Velmora.AuthSessionManagement|Session Resumed!",
                "VLog|INFO|Velmora.AuthSessionManagement|LifeCycleListener.OnAppFocus::Complete"}));

  // Unlike focus, quit takes effect within the call; no Step is needed before the checks.
  engine::ApplicationLifeCycleDriver::SimulateQuit();
  EXPECT_EQ(events.back(), "end");
  EXPECT_FALSE(store.IsSessionActive());
}

TEST_F(SessionStartUpPathTest, APauseBeforeTheFocusFrameVoidsThatFocus) {
  auto& store = AuthSessionStorage::DefaultInstance();
  store.StartSession();
  using Driver = engine::ApplicationLifeCycleDriver;
  // A quick trip back and away again within one frame: still in the background.
  Driver::SimulatePause(true);
  Driver::SimulatePause(false);
  // Arrives while the focus of the line before still waits for its frame and cancels it.
  Driver::SimulatePause(true);
  Step(16ms);
  // A second frame tells a cancelled focus from one that is merely late.
  Step(16ms);
  EXPECT_EQ(events, (std::vector<std::string>{"pause", "pause"}));
  // Two pause ends before the frame: one focus.
  Driver::SimulatePause(false);
  Driver::SimulatePause(false);
  Step(16ms);
  // Would bring out a second "resumed" if each pause end had queued a focus of its own.
  Step(16ms);
  EXPECT_EQ(events, (std::vector<std::string>{"pause", "pause", "resumed"}));
}

TEST_F(SessionStartUpPathTest, HandlerErrorsOnPauseAndFocusAreLoggedAndTheCallbackEnds) {
  auto& store = AuthSessionStorage::DefaultInstance();
  // Throws from inside the store's event. The calls below are not guarded, so an exception that
  // got past the listener would fail the test.
  store.AddBeforeSessionPause([] { throw core::InvalidOperationException("pause broke"); });
  store.AddSessionResumed([] { throw core::InvalidOperationException("resume broke"); });
  store.StartSession();
  engine::LogCapture capture;
  engine::ApplicationLifeCycleDriver::SimulatePause(true);
  engine::ApplicationLifeCycleDriver::SimulatePause(false);
  Step(16ms);
  EXPECT_TRUE(capture.Contains("VLog|ERROR|Velmora.AuthSessionManagement|pause broke"));
  EXPECT_TRUE(capture.Contains("VLog|ERROR|Velmora.AuthSessionManagement|resume broke"));
}

TEST_F(SessionStartUpPathTest, ADestroyedListenerHearsNothingMore) {
  auto& store = AuthSessionStorage::DefaultInstance();
  store.StartSession();
  engine::ApplicationLifeCycleDriver::SimulatePause(true);
  engine::ApplicationLifeCycleDriver::SimulatePause(false);  // focus waiting for its frame
  auto* kept = engine::SceneManager::DontDestroyOnLoadScene().GetRootGameObjects().back();
  // The object goes while its focus is pending, so the next frame must not deliver it.
  engine::SceneManager::DestroyImmediate(*kept);
  Step(16ms);
  engine::ApplicationLifeCycleDriver::SimulatePause(true);
  engine::ApplicationLifeCycleDriver::SimulateQuit();
  EXPECT_EQ(events, std::vector<std::string>{"pause"});
  // The listener was the link to the engine: without it the quit does not reach the store, and the
  // session stays active.
  EXPECT_TRUE(store.IsSessionActive());
}

}  // namespace
}  // namespace bc::auth

/*
 * Checks how simulation events and runner callbacks reach handlers that belong to scene
 * components. A test subscribes its listeners first, then starts a local run and steps it, and
 * compares the shared log with the expected order. The toy game spawns at ticks 17 and 33, so 20
 * frames cover the first event and 16 more the second. A handler's exception goes to the
 * unhandled-error route, where the fixture counts it.
 */
#include "platform/sim_runner/session_events.h"

#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/async/unhandled_error.h"
#include "platform/core/errors.h"
#include "platform/engine/scene/scene_manager.h"
#include "tests/platform/sim_runner/runner_fixture.h"

namespace bc::fw {
namespace {

using Strings = std::vector<std::string>;

// Has no behaviour of its own: it stands for a component whose object can be destroyed or set
// inactive.
struct Listener : engine::Component {};

// Listeners on objects of one scene, all writing to one log; errors that
// reach the unhandled-error route are counted.
struct SessionEventsTest : RunnerFixture {
  engine::Scene& scene = engine::SceneManager::CreateScene("Battle");
  Strings heard;
  int unhandled = 0;

  SessionEventsTest() {
    async::SetUnhandledErrorHandler([this](std::exception_ptr) { ++unhandled; });
  }
  // The handler installed by the constructor holds a pointer to this fixture, so it must be
  // removed before the fixture is gone.
  ~SessionEventsTest() override { async::SetUnhandledErrorHandler({}); }

  Listener& MakeListener(const std::string& name, bool active = true) {
    engine::GameObject& object = scene.CreateGameObject(name);
    // The state is set before the component is added, so an inactive listener has never been
    // active when it subscribes.
    object.SetActive(active);
    return object.AddComponent<Listener>();
  }
  // The flag decides whether an inactive listener is skipped. The handler takes the object's name
  // when it subscribes, so each entry tells who heard the event, which one and on what tick.
  void HearSpawns(Listener& listener, bool onlyIfActiveAndEnabled) {
    SessionEvents::Subscribe<toy::EventSpawned>(
        listener,
        [this, name = listener.gameObject().name()](const Frame& frame, const toy::EventSpawned& spawned) {
          heard.push_back(fmt::format("{} #{} tick {}", name, spawned.Number, frame.Number));
        },
        onlyIfActiveAndEnabled);
  }
};

TEST_F(SessionEventsTest, EventsReachLiveListenersInSubscriptionOrderFromBeforeTheRun) {
  HearSpawns(MakeListener("plain"), false);
  Listener& sleeper = MakeListener("sleeper", false);
  HearSpawns(sleeper, true);
  HearSpawns(MakeListener("hidden", false), false);  // hears while inactive: it did not ask to be skipped
  Listener& doomed = MakeListener("doomed");
  HearSpawns(doomed, true);
  SessionEvents::Subscribe<toy::EventSpawned>(MakeListener("broken"), [](const Frame&, const toy::EventSpawned&) {
    throw core::InvalidOperationException("broken handler");
  });
  HearSpawns(MakeListener("last"), false);

  ASSERT_NE(Started(SessionRunner::StartAsync(Args(nullptr, GameMode::Local))), nullptr);
  Frames(20);
  // The sleeper is missing because it is inactive and asked to be skipped. The last listener is
  // present although the one before it threw, and that throw is the one error counted below.
  EXPECT_EQ((Strings{"plain #1 tick 17", "hidden #1 tick 17", "doomed #1 tick 17", "last #1 tick 17"}), heard);
  EXPECT_EQ(unhandled, 1);

  heard.clear();
  engine::SceneManager::DestroyImmediate(doomed.gameObject());
  sleeper.gameObject().SetActive(true);
  Frames(16);
  // The sleeper wakes into its old second place: being skipped did not cost it the subscription.
  // The destroyed listener is gone without having unsubscribed.
  EXPECT_EQ((Strings{"plain #2 tick 33", "sleeper #2 tick 33", "hidden #2 tick 33", "last #2 tick 33"}), heard);
  EXPECT_EQ(unhandled, 2);
}

// A handler that destroys a later listener, puts another to sleep and
// subscribes a newcomer: the destroyed one is never called again, the
// sleeper is skipped from that very delivery on, and the newcomer hears
// from the next event (this delivery goes to the list as it began).
TEST_F(SessionEventsTest, ListenerChangesDuringADeliveryKeepTheRules) {
  Listener& first = MakeListener("first");
  Listener& doomed = MakeListener("doomed");
  Listener& sleeper = MakeListener("sleeper");
  Listener& newcomer = MakeListener("newcomer");
  bool changed = false;
  SessionEvents::Subscribe<toy::EventSpawned>(first, [&](const Frame&, const toy::EventSpawned& spawned) {
    heard.push_back(fmt::format("first #{}", spawned.Number));
    // The changes are made on the first event alone. A second pass would reach for the destroyed
    // object and subscribe the newcomer twice.
    if (changed) return;
    changed = true;
    engine::SceneManager::DestroyImmediate(doomed.gameObject());
    sleeper.gameObject().SetActive(false);
    HearSpawns(newcomer, false);
  });
  HearSpawns(doomed, false);
  HearSpawns(sleeper, true);
  HearSpawns(MakeListener("last"), false);

  ASSERT_NE(Started(SessionRunner::StartAsync(Args(nullptr, GameMode::Local))), nullptr);
  Frames(20);
  // The doomed listener and the sleeper were active when this delivery began, yet neither hears
  // it, so their state is checked right before each call and not once at the start.
  EXPECT_EQ((Strings{"first #1", "last #1 tick 17"}), heard);

  heard.clear();
  sleeper.gameObject().SetActive(true);
  Frames(16);
  // The sleeper returns to its old place, while the newcomer comes last, as it subscribed after
  // all the others.
  EXPECT_EQ((Strings{"first #2", "sleeper #2 tick 33", "last #2 tick 33", "newcomer #2 tick 33"}), heard);
  EXPECT_EQ(unhandled, 0);
}

TEST_F(SessionEventsTest, UnsubscribeDropsEveryHandlerOfTheListenerAndOnlyThose) {
  Listener& leaving = MakeListener("leaving");
  HearSpawns(leaving, false);
  SessionEvents::OnUpdateView(leaving, [this](Game&) { heard.push_back("leaving view"); });
  HearSpawns(MakeListener("staying"), false);
  // One call must drop both the event handler and the view callback, which were subscribed
  // separately. The other listener on the same event stays.
  SessionEvents::Unsubscribe(leaving);
  ASSERT_NE(Started(SessionRunner::StartAsync(Args(nullptr, GameMode::Local))), nullptr);
  Frames(18);
  EXPECT_EQ((Strings{"staying #1 tick 17"}), heard);
}

TEST_F(SessionEventsTest, RunnerCallbacksReachTheirSubscribers) {
  Listener& listener = MakeListener("scene");
  int views = 0;
  int polls[2] = {0, 0};
  SessionEvents::OnGameInitialised(listener, [&](Game& game) { heard.push_back(fmt::format("initialised {}", game.LocalSlot())); });
  SessionEvents::OnGameResynced(listener, [&](Game&) { heard.push_back("resynced"); });
  SessionEvents::OnLocalPlayerConfirmed(listener, [&](Game&, PlayerRef player) { heard.push_back(fmt::format("player {}", player.Number)); });
  SessionEvents::OnUpdateView(listener, [&](Game& game) {
    ++views;
    EXPECT_NE(game.VerifiedFrame(), nullptr);
  });
  SessionEvents::OnPollInput(listener, [&](Game&, int slot) { ++polls[slot]; });
  // Inactive and asking to be skipped, so its entry must never show up in the log.
  SessionEvents::OnUpdateView(MakeListener("asleep", false), [&](Game&) { heard.push_back("asleep view"); }, true);

  SessionRunner* runner = Started(SessionRunner::StartAsync(Args(nullptr, GameMode::Local)));
  ASSERT_NE(runner, nullptr);
  runner->GetGame()->AddPlayer(core::Json{{"name", "p"}});
  Frames(3);
  // A fresh run reports no resync, so that handler stays silent here. It speaks only in the
  // resumed run below.
  EXPECT_EQ((Strings{"initialised 0", "player 1"}), heard);
  EXPECT_EQ(views, 3);
  // One poll a frame for each slot, as both slots of a local run are played on this device.
  EXPECT_EQ(polls[0], 3);
  EXPECT_EQ(polls[1], 3);

  // A run resumed from a stored frame reports the resync, its start and the
  // player the frame holds.
  StartArgs resumed = Args(nullptr, GameMode::Local);
  resumed.FrameData = runner->GetGame()->GetSession().SerializeVerified();
  resumed.InitialTick = 3;
  ASSERT_TRUE(SessionRunner::ShutdownAll().IsCompletedSuccessfully());
  heard.clear();
  ASSERT_NE(Started(SessionRunner::StartAsync(std::move(resumed))), nullptr);
  Frames(1);
  // No player is added to this run. Player 1 is reported again because the stored frame holds it,
  // and the resync comes before the other two.
  EXPECT_EQ((Strings{"resynced", "initialised 0", "player 1"}), heard);
}

TEST_F(SessionEventsTest, AListenerOutsideAnyObjectOrAnEmptyHandlerIsRefused) {
  // Made on the stack, so it belongs to no game object whose life and active state could be
  // followed.
  Listener loose;
  EXPECT_THROW(SessionEvents::OnUpdateView(loose, [](Game&) {}), core::ArgumentException);
  // An empty handler is refused when it is subscribed, so a delivery never meets one.
  EXPECT_THROW(SessionEvents::OnUpdateView(MakeListener("x"), nullptr), core::ArgumentNullException);
  EXPECT_THROW(SessionEvents::Subscribe<toy::EventSpawned>(MakeListener("y"), nullptr), core::ArgumentNullException);
}

}  // namespace
}  // namespace bc::fw

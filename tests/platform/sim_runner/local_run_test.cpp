/*
 * Runs the toy game on one device with no communicator and checks its start, stepping, checksums,
 * resumption and shutdown. StartAsync creates the game before it returns, so the callbacks for the
 * start are heard inside that call, and the later ones come from engine steps. The fixture's
 * recorder is registered before any listener a test adds, which fixes the order in which they are
 * called. Tests that start several runs shut each one down before the next, since the engine and
 * the recorder are shared between them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "platform/core/errors.h"
#include "tests/platform/sim_runner/runner_fixture.h"

namespace bc::fw {
namespace {

using namespace std::chrono_literals;
using Strings = std::vector<std::string>;

using LocalRun = RunnerFixture;

TEST_F(LocalRun, StartsAtOnceWithEverySlotLocalAndTheRuntimeSeed) {
  std::vector<std::uint64_t> sums;
  // Seeds 7, 7 and 8: the first two runs must end on the same checksum and the third on another,
  // so the seed in the runtime config really reaches the simulation.
  for (int seed : {7, 7, 8}) {
    StartArgs args = Args(nullptr, GameMode::Local);
    args.RuntimeConfig = core::Json{{"Seed", seed}};
    SessionRunner* runner = Started(SessionRunner::StartAsync(std::move(args)));
    ASSERT_NE(runner, nullptr);
    Game* game = runner->GetGame();
    ASSERT_NE(game, nullptr);  // no host to wait for
    EXPECT_TRUE(runner->WaitForStartAsync(0ms).IsCompletedSuccessfully());
    EXPECT_FALSE(game->IsPaused());
    EXPECT_TRUE(game->PlayerIsLocal(PlayerRef::FromSlot(0)));
    EXPECT_TRUE(game->PlayerIsLocal(PlayerRef::FromSlot(1)));
    EXPECT_FALSE(game->PlayerIsLocal(PlayerRef::FromSlot(2)));  // beyond the run's players
    Frames(20);
    EXPECT_EQ(game->VerifiedFrame()->Number, 20);
    sums.push_back(game->VerifiedFrame()->Checksum());
    ASSERT_TRUE(SessionRunner::ShutdownAll().IsCompletedSuccessfully());
  }
  EXPECT_EQ(sums[0], sums[1]);
  EXPECT_NE(sums[0], sums[2]);
  // One recorder hears all three runs, so only the first three entries, those of the first run,
  // are compared.
  EXPECT_EQ((Strings{"0 started", "0 initialised", "0 view"}), Strings(recorder.log.begin(), recorder.log.begin() + 3));
  EXPECT_EQ(recorder.polls, 3 * 20 * 2);  // both slots polled every frame
}

TEST_F(LocalRun, FrameTimeFollowsTheDeltaMode) {
  struct Case {
    FrameDeltaMode mode;
    double timeScale;
    double frameSeconds;
    std::int32_t ticks;
  };
  const Case cases[] = {
      {FrameDeltaMode::Default, 2, 1.0 / 60, 10},          // real time, unscaled
      {FrameDeltaMode::EngineDeltaTime, 2, 1.0 / 60, 20},  // the scaled delta
      {FrameDeltaMode::EngineDeltaTime, 0, 1.0 / 60, 0},   // a paused engine
      {FrameDeltaMode::Default, 1, 1.0, 100},              // a long frame steps at most the session's cap
      {FrameDeltaMode::EngineDeltaTime, 1e15, 1.0 / 60, 100},  // a scale past any tick count, no overflow
  };
  for (const Case& c : cases) {
    StartArgs args = Args(nullptr, GameMode::Local);
    args.DeltaMode = c.mode;
    // Set for each case, as one engine serves them all and would otherwise keep the scale of the
    // case before.
    engine.Time().SetTimeScale(c.timeScale);
    SessionRunner* runner = Started(SessionRunner::StartAsync(std::move(args)));
    ASSERT_NE(runner, nullptr);
    // At 60 ticks a second a step of 1/60 s is one tick, so ten steps give 10, or 20 at double
    // scale. A step of one second asks for 60 ticks but gets 10, so ten of them give 100 and not
    // 600.
    for (int i = 0; i < 10; ++i) engine.Step(c.frameSeconds);
    EXPECT_EQ(runner->GetGame()->GetSession().VerifiedTick(), c.ticks) << static_cast<int>(c.mode) << " x" << c.timeScale;
    ASSERT_TRUE(SessionRunner::ShutdownAll().IsCompletedSuccessfully());
  }
}

TEST_F(LocalRun, LogsTheVerifiedChecksumEveryIntervalTicks) {
  for (std::int32_t interval : {0, 4}) {
    RunnerSessionConfig::Default().ChecksumInterval = interval;
    console.Clear();
    SessionRunner* runner = Started(SessionRunner::StartAsync(Args(nullptr, GameMode::Local)));
    ASSERT_NE(runner, nullptr);
    Frames(10);
    const auto messages = console.Messages();
    const auto logged = std::count_if(messages.begin(), messages.end(), [](const std::string& m) { return m.find("checksum") != std::string::npos; });
    // Ten ticks at interval 4 pass ticks 4 and 8, which makes two lines. Interval 0 turns the
    // logging off.
    EXPECT_EQ(logged, interval == 0 ? 0 : 2) << interval;
    if (interval != 0) {
      // The recorder computed this sum itself when tick 8 was verified, so the logged text is held
      // against a value that did not come from the log.
      const std::uint64_t tick8 = recorder.checksums[runner->GetGame()][8];
      EXPECT_EQ(messages.back(), fmt::format("verified tick 8 checksum {:016x}", tick8));
    }
    ASSERT_TRUE(SessionRunner::ShutdownAll().IsCompletedSuccessfully());
  }
}

TEST_F(LocalRun, AStartFromAFrameResyncsWithoutAPeer) {
  SessionRunner* first = Started(SessionRunner::StartAsync(Args(nullptr, GameMode::Local)));
  ASSERT_NE(first, nullptr);
  Frames(12);
  StartArgs args = Args(nullptr, GameMode::Local);
  args.FrameData = first->GetGame()->GetSession().SerializeVerified();
  args.InitialTick = 12;
  ASSERT_TRUE(SessionRunner::ShutdownAll().IsCompletedSuccessfully());
  // Drops the first run's entries, so the comparison below sees the resumed run alone.
  recorder.log.clear();

  SessionRunner* resumed = Started(SessionRunner::StartAsync(std::move(args)));
  ASSERT_NE(resumed, nullptr);
  EXPECT_FALSE(resumed->GetGame()->IsPaused());
  Frames(1);
  EXPECT_EQ((Strings{"0 started resync", "0 resynced", "0 initialised", "0 view"}), recorder.log);
  // The resumed run counts on from tick 12, so a single step brings it to 13.
  EXPECT_EQ(resumed->GetGame()->VerifiedFrame()->Number, 13);
}

// Shuts every runner down when it first sees the view update, as the match
// code does on a disconnect heard inside a runner's update.
class QuitOnView : public SessionCallbacks {
 public:
  explicit QuitOnView(std::vector<std::string>& log) : log_(&log) {}
  void OnUpdateView(Game&) override {
    // Written before the shutdown, so the entry stands even though the run ends inside this call.
    log_->push_back("quit");
    EXPECT_TRUE(SessionRunner::ShutdownAll().IsCompletedSuccessfully());
  }

 private:
  // Not owned: it points at the log of the fixture's recorder, which outlives the listeners made
  // in a test body.
  std::vector<std::string>* log_;
};

TEST_F(LocalRun, CallbacksHearTheRunnerInCreationOrderAndMayShutItDownFromInside) {
  std::make_unique<QuitOnView>(recorder.log).reset();  // gone before the run: never heard from
  QuitOnView quitter(recorder.log);                      // after the fixture's recorder
  Recorder late;
  SessionRunner* runner = Started(SessionRunner::StartAsync(Args(nullptr, GameMode::Local)));
  ASSERT_NE(runner, nullptr);
  // Only the first of these frames steps the run. The quitter ends it during that frame's view
  // update, so the other two find no runner.
  Frames(3);
  EXPECT_EQ((Strings{"0 started", "0 initialised", "0 view", "quit"}), recorder.log);
  EXPECT_EQ((Strings{"0 started", "0 initialised"}), late.log);  // the run ended before its turn
  EXPECT_EQ(SessionRunner::Default(), nullptr);
  EXPECT_EQ(recorder.polls, 2);  // one frame stepped, two slots
}

// Ends the run at the earliest point a callback can, while StartAsync is still at work.
class QuitOnStart : public SessionCallbacks {
 public:
  void OnGameStarted(Game&, bool) override { EXPECT_TRUE(SessionRunner::ShutdownAll().IsCompletedSuccessfully()); }
};

TEST_F(LocalRun, AShutdownFromTheStartedCallbackCancelsTheStart) {
  QuitOnStart quitter;
  const auto start = SessionRunner::StartAsync(Args(nullptr, GameMode::Local));
  // The shutdown happens inside StartAsync, so the task is already cancelled when it is returned.
  // It is not faulted, because ending a run on purpose is no error.
  EXPECT_TRUE(start.IsCanceled());
  EXPECT_EQ(SessionRunner::Default(), nullptr);
  Frames(2);
  // The recorder is called before the quitter, so it still hears the start. Nothing follows, as no
  // step reaches a run that was cancelled.
  EXPECT_EQ((Strings{"0 started"}), recorder.log);
  EXPECT_EQ(recorder.polls, 0);
}

class ThrowOnPoll : public SessionCallbacks {
 public:
  void OnPollInput(Game&, int) override { throw core::InvalidOperationException("broken listener"); }
};

TEST_F(LocalRun, AFailingCallbackIsLoggedAndTheOthersAndTheRunGoOn) {
  ThrowOnPoll broken;  // heard before the recorder made after it
  Recorder late;
  SessionRunner* runner = Started(SessionRunner::StartAsync(Args(nullptr, GameMode::Local)));
  ASSERT_NE(runner, nullptr);
  Frames(5);
  EXPECT_EQ(runner->GetGame()->VerifiedFrame()->Number, 5);
  // Five frames with two slots make ten polls. The late recorder gets all ten although the
  // listener before it throws each time, and the ten logged errors below match them.
  EXPECT_EQ(late.polls, 10);
  const auto messages = console.Messages();
  EXPECT_EQ(std::count(messages.begin(), messages.end(), "InvalidOperationException: broken listener"), 10);
}

TEST_F(LocalRun, RefusedStartsFaultAndRegisterNothing) {
  InProcessNetwork::Endpoint& end = network.AddEndpoint();
  // Slots 0 and 1 are the ones a default run has, so 5 cannot be played in it.
  InProcessRunnerCommunicator slotBeyondTheRun{end, gate, 5};
  struct Case {
    const char* name;
    StartArgs args;
  };
  // Each case spoils one thing in arguments that would otherwise start, so a fault can be put down
  // to that one thing.
  std::vector<Case> cases;
  cases.push_back({"multiplayer without a communicator", Args(nullptr)});
  cases.push_back({"no players", Args(nullptr, GameMode::Local)});
  cases.back().args.PlayerCount = 0;
  cases.push_back({"a local slot beyond the run", Args(&slotBeyondTheRun)});
  cases.push_back({"a seed that is no number", Args(nullptr, GameMode::Local)});
  cases.back().args.RuntimeConfig = core::Json{{"Seed", "seven"}};
  cases.push_back({"a frame that does not parse", Args(nullptr, GameMode::Local)});
  cases.back().args.FrameData = std::vector<std::byte>(7, std::byte{1});
  for (auto& c : cases) {
    // The refusal is expected in the returned task and not as a throw, and at once, without a step
    // in between.
    const auto task = SessionRunner::StartAsync(std::move(c.args));
    EXPECT_TRUE(task.IsFaulted()) << c.name;
    EXPECT_EQ(SessionRunner::Default(), nullptr) << c.name;
  }
  // The loop accepts any fault, so the type of one of them is pinned here.
  ExpectFault<core::ArgumentException>(SessionRunner::StartAsync(Args(nullptr)));
  Frames(2);
  EXPECT_TRUE(recorder.log.empty());
  EXPECT_EQ(recorder.polls, 0);  // nothing left stepping
}

}  // namespace
}  // namespace bc::fw

/*
 * Tests the frame engine and the waits that resume from it. Each Step runs the phases in a fixed
 * order, calling the hooks of a phase and resuming coroutines at set points between them. Time is
 * controlled by hand: frame lengths are passed to Step, and a ManualClock supplies real time,
 * moved by the stepper, by the frame loop or directly. Exceptions thrown in hooks go to the error
 * reporter, which ErrorCapture collects. The last test destroys an engine to see what becomes of
 * waits still pending.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/async/cancellation_token_source.h"
#include "platform/async/delay.h"
#include "platform/async/frame_waits.h"
#include "platform/async/manual_clock.h"
#include "platform/async/task_completion_source.h"
#include "platform/core/errors.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/frame_stepper.h"
#include "tests/platform/async/error_capture.h"

namespace bc::engine {
namespace {

using namespace std::chrono_literals;

// An engine on a manual clock, stepped in fixed frames.
struct EngineFixture : ::testing::Test {
  async::ManualClock clock;
  // Holds a pointer to the clock, so the clock must stay declared above it: it is then built first
  // and destroyed last.
  Engine engine{Engine::Options{&clock}};
  std::vector<std::string> log;

  void Note(const std::string& entry) { log.push_back(entry); }
};

// Keeps a reference to the log across the suspension, so the log must outlive the task.
async::Task<void> NoteAfterNextFrame(std::vector<std::string>& log) {
  co_await async::NextFrame();
  log.push_back("resumed");
}

TEST_F(EngineFixture, StepRunsThePhasesInTheirFixedOrder) {
  // Hooks are added last phase first, so only the engine's order can sort them.
  for (auto it = kPhaseOrder.rbegin(); it != kPhaseOrder.rend(); ++it) {
    const Phase phase = *it;
    engine.AddPhaseHook(phase, [this, phase] { Note(std::string(PhaseName(phase))); });
  }
  engine.Step(0.016);
  log.clear();
  engine.MainThread().Post([this] { Note("posted"); });
  async::Task<void> waiter = NoteAfterNextFrame(log);
  engine.Step(0.016);
  // "posted" and "resumed" stand before the hook entries of their phases: a phase does its own
  // work first and calls its hooks afterwards.
  const std::vector<std::string> expected{
      "Time",   "FrameStart",        "posted",   "MainThreadQueue", "SceneLoading",
      "Start",  "Update",            "resumed",  "UpdateResumptions", "Routines",
      "Tweens", "AnimatorAndAudio",  "LateUpdate", "DeferredDestroy"};
  EXPECT_EQ(log, expected);
  EXPECT_TRUE(waiter.IsCompletedSuccessfully());
}

TEST_F(EngineFixture, HooksRunInAdditionOrderAndRemovalTakesEffectAtOnce) {
  // Assigned only after the first hook has been added. That hook captures it by reference and so
  // sees the final id when it runs.
  HookId second = 0;
  engine.AddPhaseHook(Phase::Update, [&] {
    Note("first");
    engine.RemovePhaseHook(second);
    engine.AddPhaseHook(Phase::Update, [this] { Note("added during the phase"); });
  });
  second = engine.AddPhaseHook(Phase::Update, [this] { Note("second"); });
  engine.Step(0.1);
  // The second hook was removed before its turn, and the hook added during the phase does not run
  // in that same frame.
  EXPECT_EQ(log, std::vector<std::string>{"first"});
  EXPECT_FALSE(engine.RemovePhaseHook(second));
}

TEST_F(EngineFixture, AFailingHookIsReportedAndTheFrameGoesOn) {
  async::testing::ErrorCapture errors;
  engine.AddPhaseHook(Phase::Update, [] { throw std::runtime_error("update failed"); });
  engine.AddPhaseHook(Phase::LateUpdate, [this] { Note("late"); });
  engine.Step(0.1);
  EXPECT_EQ(errors.Messages(), std::vector<std::string>{"update failed"});
  EXPECT_EQ(log, std::vector<std::string>{"late"});
}

TEST_F(EngineFixture, StepRefusesBadFrameTimesAndNesting) {
  EXPECT_THROW(engine.Step(-0.1), core::ArgumentOutOfRangeException);
  // NaN compares false with everything, so a plain test for less than zero would let it through.
  EXPECT_THROW(engine.Step(std::nan("")), core::ArgumentOutOfRangeException);
  async::testing::ErrorCapture errors;
  // The inner Step throws inside a hook, so its error is reported like any hook failure and the
  // outer frame still finishes.
  engine.AddPhaseHook(Phase::Update, [&] { engine.Step(0.1); });
  engine.Step(0.1);
  EXPECT_EQ(errors.Messages(), std::vector<std::string>{"Step cannot run inside a frame."});
  EXPECT_EQ(engine.CurrentPhase(), std::nullopt);
}

TEST_F(EngineFixture, TimeFollowsFramesAndTheTimeScale) {
  EngineTime& time = engine.Time();
  EXPECT_EQ(time.FrameCount(), 0);
  EXPECT_EQ(time.TargetFrameRate(), -1);
  // -1 means no target was set; the effective rate is then 30.
  EXPECT_EQ(time.EffectiveFrameRate(), 30);
  std::int64_t seen_in_update = 0;
  engine.AddPhaseHook(Phase::Update, [&] { seen_in_update = time.FrameCount(); });

  // Given the clock, the stepper moves real time along with the frames; that is why
  // RealtimeSinceStartup reaches 0.75 below.
  FrameStepper stepper(engine, 0.25, &clock);
  stepper.RunFrames(2);
  time.SetTimeScale(0.5);
  stepper.RunFrames(1);
  EXPECT_EQ(time.FrameCount(), 3);
  EXPECT_EQ(seen_in_update, 3);
  EXPECT_DOUBLE_EQ(time.UnscaledDeltaTime(), 0.25);
  EXPECT_DOUBLE_EQ(time.DeltaTime(), 0.125);
  EXPECT_DOUBLE_EQ(time.UnscaledTime(), 0.75);
  // Two frames at full scale and one at half: 0.25 + 0.25 + 0.125 = 0.625.
  EXPECT_DOUBLE_EQ(time.Time(), 0.625);
  EXPECT_DOUBLE_EQ(time.RealtimeSinceStartup(), 0.75);
  clock.Advance(100ms);
  EXPECT_DOUBLE_EQ(time.RealtimeSinceStartup(), 0.85) << "real time moves between frames too";
  EXPECT_THROW(time.SetTimeScale(-1), core::ArgumentOutOfRangeException);
  time.SetTargetFrameRate(120);
  EXPECT_EQ(time.EffectiveFrameRate(), 120);
}

// Name and token are taken by value because the coroutine outlives the call. A cancellation is
// caught and logged, which lets the tests read the outcome from the log.
async::Task<void> WaitAndNote(async::Duration delay, async::DelayType type, std::string name,
                              std::vector<std::string>& log, async::CancellationToken token = {}) {
  try {
    co_await async::Delay(delay, type, token);
    log.push_back(name);
  } catch (const core::OperationCanceledException&) {
    log.push_back(name + " canceled");
  }
}

TEST_F(EngineFixture, TimeScaleStretchesScaledDelaysButNotUnscaledOnes) {
  engine.Time().SetTimeScale(0.5);
  auto scaled = WaitAndNote(1s, async::DelayType::DeltaTime, "scaled", log);
  auto unscaled = WaitAndNote(1s, async::DelayType::UnscaledDeltaTime, "unscaled", log);
  // Each frame gives the unscaled delay 0.25 s and the scaled one 0.125 s, so one second takes 4
  // frames for the first and 8 for the second.
  FrameStepper stepper(engine, 0.25);
  stepper.RunFrames(3);
  EXPECT_TRUE(log.empty());
  stepper.RunFrames(1);
  EXPECT_EQ(log, std::vector<std::string>{"unscaled"});
  stepper.RunFrames(3);
  EXPECT_EQ(log.size(), 1u);
  stepper.RunFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"unscaled", "scaled"}));
  EXPECT_EQ(engine.Time().FrameCount(), 8);
}

TEST_F(EngineFixture, ATimeScaleOfZeroHoldsScaledDelays) {
  engine.Time().SetTimeScale(0);
  auto scaled = WaitAndNote(100ms, async::DelayType::DeltaTime, "scaled", log);
  FrameStepper stepper(engine, 0.5);
  stepper.RunFrames(10);
  EXPECT_TRUE(log.empty());
  engine.Time().SetTimeScale(1);
  // The ten frozen frames added nothing; this single frame of 0.5 s covers the whole 100 ms.
  stepper.RunFrames(1);
  EXPECT_EQ(log, std::vector<std::string>{"scaled"});
}

TEST_F(EngineFixture, FrameDelaysSumFrameTimesExactly) {
  // 120 frames of 1/60 s make two seconds, not a hair less.
  auto waiting = WaitAndNote(2s, async::DelayType::UnscaledDeltaTime, "two seconds", log);
  // Cutting each frame to whole nanoseconds would sum to 1.99999992 s after 120 frames and cost
  // one frame more.
  FrameStepper stepper(engine, 1.0 / 60);
  stepper.RunFrames(119);
  EXPECT_TRUE(log.empty());
  stepper.RunFrames(1);
  EXPECT_EQ(log, std::vector<std::string>{"two seconds"});
}

TEST_F(EngineFixture, CancelingAFrameDelayEndsItAtOnce) {
  async::CancellationTokenSource source;
  auto waiting = WaitAndNote(1s, async::DelayType::DeltaTime, "delay", log, source.Token());
  FrameStepper stepper(engine, 0.25);
  stepper.RunFrames(2);
  source.Cancel();
  // Checked before another frame runs: Cancel itself resumes the waiter.
  EXPECT_EQ(log, std::vector<std::string>{"delay canceled"});
  stepper.RunFrames(1);
  // By the end of the next frame the canceled wait has also left the engine's list.
  EXPECT_EQ(engine.Frames().PendingCount(), 0u);
  stepper.RunFrames(4);
  EXPECT_EQ(log, std::vector<std::string>{"delay canceled"});
}

TEST_F(EngineFixture, ANextFrameAwaitedDuringAnUpdateResumesInTheFollowingFrame) {
  async::Task<void> waiter;
  std::int64_t resumed_in = 0;
  engine.AddPhaseHook(Phase::Update, [&] {
    if (engine.Time().FrameCount() != 1) return;
    // The engine and the result are parameters, not captures. The lambda is a temporary that is
    // gone once the statement ends, while parameters live in the coroutine frame until it
    // finishes.
    waiter = [](Engine& e, std::int64_t& frame) -> async::Task<void> {
      co_await async::NextFrame();
      frame = e.Time().FrameCount();
    }(engine, resumed_in);
  });
  FrameStepper(engine).RunFrames(3);
  // UpdateResumptions follows Update within the same frame, so a wait begun in an Update hook has
  // to let that pass go by and resume in frame 2.
  EXPECT_EQ(resumed_in, 2);
}

TEST_F(EngineFixture, WaitUntilChecksNowAndThenEveryFrameUpdate) {
  // A condition that already holds completes the task at once, without a frame.
  EXPECT_TRUE(async::WaitUntil([] { return true; }).IsCompletedSuccessfully());

  int frames = 0;
  engine.AddPhaseHook(Phase::Update, [&] { ++frames; });
  async::Task<void> third = async::WaitUntil([&] { return frames == 3; });
  // An exception from the condition faults its own task; the other wait goes on and still
  // completes in frame 3.
  async::Task<void> failing = async::WaitUntil([&]() -> bool {
    if (frames == 2) throw std::runtime_error("condition failed");
    return false;
  });
  FrameStepper stepper(engine);
  stepper.RunFrames(2);
  EXPECT_TRUE(failing.IsFaulted());
  EXPECT_FALSE(third.IsCompleted());
  stepper.RunFrames(1);
  EXPECT_TRUE(third.IsCompletedSuccessfully());
}

TEST_F(EngineFixture, RealTimeDelaysOnTheManualClockResumeBeforeTheFrameTheyFallDueIn) {
  // Starts at -1 because 0 is a real frame count, the one before the first Step.
  std::int64_t resumed_at_frame = -1;
  auto waiter = [](async::TimerService& timers, Engine& e, std::int64_t& frame) -> async::Task<void> {
    co_await async::Delay(timers, 50ms);
    frame = e.Time().FrameCount();
  }(clock, engine, resumed_at_frame);
  FrameStepper stepper(engine, 0.02, &clock);
  EXPECT_TRUE(stepper.RunUntil([&] { return resumed_at_frame >= 0; }, 10));
  EXPECT_EQ(resumed_at_frame, 2) << "due at 50 ms, fired while moving to 60 ms, before frame 3";
}

TEST_F(EngineFixture, ACompletionFromAnotherThreadResumesInTheNextFramesMainThreadQueue) {
  async::TaskCompletionSource<int> source;
  std::optional<Phase> resumed_in;
  std::thread::id resumed_on;
  auto waiter = [](async::Task<int> task, Engine& e, std::optional<Phase>& phase,
                   std::thread::id& thread) -> async::Task<void> {
    co_await task;
    phase = e.CurrentPhase();
    thread = std::this_thread::get_id();
  }(source.GetTask(), engine, resumed_in, resumed_on);
  // The lambda holds a copy of the source, which shares its state with the original. After join
  // the result is surely set, yet the waiter must not have run on that thread.
  std::thread([source] { source.TrySetResult(1); }).join();
  EXPECT_FALSE(waiter.IsCompleted());
  engine.Step(0.016);
  // The continuation was queued for the main thread and runs only when Step reaches this phase.
  EXPECT_EQ(resumed_in, Phase::MainThreadQueue);
  EXPECT_EQ(resumed_on, std::this_thread::get_id());
}

TEST_F(EngineFixture, RunUntilGivesUpAfterItsFrameLimit) {
  FrameStepper stepper(engine);
  EXPECT_FALSE(stepper.RunUntil([] { return false; }, 5));
  EXPECT_EQ(engine.Time().FrameCount(), 5);
}

TEST_F(EngineFixture, TheFrameLoopStepsAtTheTargetRateOnItsClock) {
  engine.Time().SetTargetFrameRate(50);
  std::vector<double> deltas;
  engine.AddPhaseHook(Phase::Update, [&] { deltas.push_back(engine.Time().UnscaledDeltaTime()); });
  // Without a stepper, the loop itself moves the manual clock by waiting 20 ms per frame at 50
  // frames a second.
  const std::int64_t frames = RunFrameLoop(engine, [&] { return engine.Time().FrameCount() < 3; });
  EXPECT_EQ(frames, 3);
  ASSERT_EQ(deltas.size(), 3u);
  // The first frame has no earlier one to measure from, so its delta is 0.
  EXPECT_DOUBLE_EQ(deltas[0], 0);
  EXPECT_DOUBLE_EQ(deltas[1], 0.02);
  EXPECT_DOUBLE_EQ(deltas[2], 0.02);
  // Three waits of 0.02 s: the loop also waits after its last frame.
  EXPECT_DOUBLE_EQ(engine.Time().RealtimeSinceStartup(), 0.06);
}

TEST_F(EngineFixture, AQuitEndsTheFrameLoopAfterItsFrame) {
  // The quit count is static and may already hold earlier requests, so the test compares against
  // this start value.
  const int quits_before = Application::QuitRequests();
  int updates_after_quit = 0;
  engine.AddPhaseHook(Phase::Update, [&] {
    if (engine.Time().FrameCount() == 2) Application::Quit();
  });
  // LateUpdate follows Update, so a count of exactly 1 shows that the quitting frame was finished
  // and that no third frame began.
  engine.AddPhaseHook(Phase::LateUpdate, [&] {
    if (Application::QuitRequests() > quits_before) ++updates_after_quit;
  });
  const std::int64_t frames = RunFrameLoop(engine, [] { return true; });
  EXPECT_EQ(frames, 2);
  EXPECT_EQ(updates_after_quit, 1) << "the quitting frame runs to its end";
  Application::Quit();  // the loop is gone: only recorded
  EXPECT_EQ(Application::QuitRequests(), quits_before + 2);
}

TEST(EngineLifetime, PendingFrameWaitsEndCanceledWithTheEngine) {
  async::ManualClock clock;
  std::vector<std::string> log;
  // Declared outside the block so that the task is still alive when the engine is destroyed.
  async::Task<void> waiting;
  {
    Engine engine(Engine::Options{&clock});
    EXPECT_EQ(Engine::Current(), &engine);
    waiting = WaitAndNote(1s, async::DelayType::DeltaTime, "delay", log);
  }
  EXPECT_EQ(Engine::Current(), nullptr);
  // Destroying the engine resumed the waiter with a cancellation, so it does not stay suspended
  // forever.
  EXPECT_EQ(log, std::vector<std::string>{"delay canceled"});
  // Without a current engine the call itself throws, before anything is awaited.
  EXPECT_THROW((void)async::NextFrame(), core::InvalidOperationException);
}

}  // namespace
}  // namespace bc::engine

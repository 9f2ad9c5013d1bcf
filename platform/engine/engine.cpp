/*
 * Runs frames and keeps track of the current engine. Step checks the frame time, stores it and
 * takes the phases in order; for each, RunPhase does the engine's own work and then calls the
 * hooks. Errors from either are reported there, so the remaining hooks and phases still run.
 * Construction makes an engine and its frame scheduler current, and destruction hands both roles
 * back.
 */
#include "platform/engine/engine.h"

#include <cmath>
#include <utility>

#include "platform/async/unhandled_error.h"
#include "platform/core/errors.h"
#include "platform/core/statics.h"

namespace bc::engine {
namespace {

Engine* g_current = nullptr;

// Each client of the process runs its own engine. A statics reset leaves
// it alone: a live engine is current until it goes, and restores the one
// before it then.
const core::StaticReset reset_current{
    "engine.Engine.Current", [] {},
    core::StaticSwap{[]() -> std::shared_ptr<void> { return std::make_shared<Engine*>(std::exchange(g_current, nullptr)); },
                     [](std::shared_ptr<void> saved) { g_current = *static_cast<Engine**>(saved.get()); }}};

async::TimerService& ClockOf(const Engine::Options& options) {
  return options.clock != nullptr ? *options.clock : async::TimerService::Default();
}

async::MainThreadContext& MainThreadOf(const Engine::Options& options) {
  if (options.main_thread != nullptr) return *options.main_thread;
  async::MainThreadContext& main = async::MainThreadContext::Instance();
  // Only the default context is bound here; one passed in the options keeps whatever binding it
  // has.
  main.BindToCurrentThread();
  return main;
}

std::size_t IndexOf(Phase phase) { return static_cast<std::size_t>(phase); }

}  // namespace

Engine::Engine() : Engine(Options{}) {}

Engine::Engine(Options options)
    : clock_(ClockOf(options)), main_thread_(MainThreadOf(options)), time_(clock_) {
  // With engine A alive, a new engine B remembers A, and destroying B makes A current again.
  previous_current_ = std::exchange(g_current, this);
  previous_frames_ = async::FrameScheduler::SetCurrent(&frames_);
}

Engine::~Engine() {
  if (g_current == this) g_current = previous_current_;
  if (async::FrameScheduler::Current() == &frames_) async::FrameScheduler::SetCurrent(previous_frames_);
  // Waits still pending end canceled; their awaiters run now, without an engine.
  frames_.Shutdown();
}

Engine* Engine::Current() { return g_current; }

void Engine::Step(double unscaled_delta) {
  // The current phase doubles as the guard against nested frames, since it is set only while a
  // frame runs.
  if (current_phase_) throw core::InvalidOperationException("Step cannot run inside a frame.");
  // NaN needs the finite test, because NaN < 0 is false.
  if (!std::isfinite(unscaled_delta) || unscaled_delta < 0) {
    throw core::ArgumentOutOfRangeException("The frame time must be a finite number of zero or more.");
  }
  pending_delta_ = unscaled_delta;
  // Clears the phase however the loop is left. If it stayed set, every later Step would be refused
  // as nested.
  struct EndOfFrame {
    std::optional<Phase>& phase;
    ~EndOfFrame() { phase.reset(); }
  } end_of_frame{current_phase_};
  for (Phase phase : kPhaseOrder) RunPhase(phase);
}

void Engine::RunOwnWork(Phase phase) {
  switch (phase) {
    case Phase::Time:
      // Time goes first, because the scheduler is given the frame count that this call brings up
      // to date.
      time_.BeginFrame(pending_delta_);
      frames_.BeginFrame(time_.FrameCount());
      touches_.Advance();
      break;
    case Phase::MainThreadQueue:
      main_thread_.Drain();
      break;
    case Phase::UpdateResumptions:
      frames_.Run(async::FrameTick{time_.DeltaTime(), time_.UnscaledDeltaTime(), time_.FrameCount()});
      break;
    default:
      break;
  }
}

void Engine::RunPhase(Phase phase) {
  current_phase_ = phase;
  try {
    RunOwnWork(phase);
  } catch (...) {
    async::ReportUnhandledError(std::current_exception());
  }
  // Hooks may add or remove hooks while they run, which would invalidate iterators into the live
  // list. The copied pointers also keep a hook alive while it removes itself.
  const std::vector<std::shared_ptr<Hook>> snapshot = hooks_[IndexOf(phase)];
  for (const auto& hook : snapshot) {
    // The copy still holds hooks removed since it was taken, so the flag has to be checked right
    // before each call.
    if (hook->removed) continue;
    try {
      hook->run();
    } catch (...) {
      async::ReportUnhandledError(std::current_exception());
    }
  }
}

HookId Engine::AddPhaseHook(Phase phase, std::function<void()> hook) {
  // Identifiers start at 1 and are not reused after a removal, so 0 can stand for "no hook".
  const HookId id = ++last_hook_id_;
  hooks_[IndexOf(phase)].push_back(std::make_shared<Hook>(Hook{id, std::move(hook)}));
  return id;
}

bool Engine::RemovePhaseHook(HookId id) {
  for (auto& phase_hooks : hooks_) {
    for (auto it = phase_hooks.begin(); it != phase_hooks.end(); ++it) {
      if ((*it)->id == id) {
        (*it)->removed = true;
        phase_hooks.erase(it);
        return true;
      }
    }
  }
  return false;
}

}  // namespace bc::engine

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/async/frame_scheduler.h"
#include "platform/async/main_thread_context.h"
#include "platform/async/timer_service.h"
#include "platform/engine/frame_phase.h"
#include "platform/engine/input/touch_feed.h"
#include "platform/engine/journal/journal.h"
#include "platform/engine/time.h"

namespace bc::engine {

using HookId = std::uint64_t;

// The headless engine's frame loop. Step runs one frame through the phases of
// kPhaseOrder. The engine itself advances time, drains the main-thread queue
// and resumes the frame-timed waits; everything else (scenes, objects,
// routines, tweens, animators, audio, destroys) plugs in as phase hooks.
// Main thread only.
class Engine {
 public:
  struct Options {
    // The real-time clock (realtime since start-up); TimerService::Default() when null.
    async::TimerService* clock = nullptr;
    // The main-thread queue to drain; MainThreadContext::Instance() (bound to
    // the constructing thread) when null.
    async::MainThreadContext* main_thread = nullptr;
  };

  Engine();
  explicit Engine(Options options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine made last and still alive; null when there is none.
  static Engine* Current();

  // Runs one frame that lasted `unscaled_delta` seconds of real time. A
  // negative or non-finite duration is an argument error; a Step from inside
  // a frame is an invalid operation.
  void Step(double unscaled_delta);

  // Hooks of a phase run in the order they were added, after the engine's own
  // work of that phase. A hook added during a phase runs from that phase's
  // next run; a hook removed during a frame does not run again. An error a
  // hook raises goes to the unhandled-error handler and the frame goes on.
  HookId AddPhaseHook(Phase phase, std::function<void()> hook);
  bool RemovePhaseHook(HookId id);

  EngineTime& Time() noexcept { return time_; }
  const EngineTime& Time() const noexcept { return time_; }
  async::FrameScheduler& Frames() noexcept { return frames_; }
  async::MainThreadContext& MainThread() noexcept { return main_thread_; }
  async::TimerService& Clock() noexcept { return clock_; }
  Journal& GetJournal() noexcept { return journal_; }
  // Where the frame's touches come from; the engine moves it on as each frame starts.
  TouchFeed& Touches() noexcept { return touches_; }

  // The phase running now; none between frames.
  std::optional<Phase> CurrentPhase() const noexcept { return current_phase_; }

 private:
  struct Hook {
    HookId id;
    std::function<void()> run;
    bool removed = false;
  };

  void RunPhase(Phase phase);
  void RunOwnWork(Phase phase);

  async::TimerService& clock_;
  async::MainThreadContext& main_thread_;
  EngineTime time_;
  Journal journal_;
  TouchFeed touches_;
  async::FrameScheduler frames_;
  std::array<std::vector<std::shared_ptr<Hook>>, kPhaseOrder.size()> hooks_;
  HookId last_hook_id_ = 0;
  std::optional<Phase> current_phase_;
  double pending_delta_ = 0;
  Engine* previous_current_ = nullptr;
  async::FrameScheduler* previous_frames_ = nullptr;
};

}  // namespace bc::engine

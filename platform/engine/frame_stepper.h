#pragma once

#include <functional>

#include "platform/async/manual_clock.h"
#include "platform/engine/engine.h"

namespace bc::engine {

// Runs an engine in fixed frame steps, for tests. With a manual clock, each
// frame first moves the clock on by the step, so real-time timers that fall
// due during a frame fire before it and their posted continuations run at
// its start.
class FrameStepper {
 public:
  explicit FrameStepper(Engine& engine, double step_seconds = 1.0 / 60,
                        async::ManualClock* clock = nullptr)
      : engine_(engine), step_seconds_(step_seconds), clock_(clock) {}

  void RunFrames(int frames);

  // Steps until `done` holds (tested before each frame); false when it still
  // does not after `max_frames` frames.
  bool RunUntil(const std::function<bool()>& done, int max_frames = 10000);

 private:
  void RunFrame();

  Engine& engine_;
  double step_seconds_;
  async::ManualClock* clock_;
};

}  // namespace bc::engine

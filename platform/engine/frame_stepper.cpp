/*
 * Advances an engine by a constant step. RunFrames and RunUntil both go through RunFrame, which
 * gives clock and engine the same duration.
 */
#include "platform/engine/frame_stepper.h"

namespace bc::engine {

void FrameStepper::RunFrame() {
  if (clock_ != nullptr) clock_->Advance(async::FromSeconds(step_seconds_));
  engine_.Step(step_seconds_);
}

void FrameStepper::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) RunFrame();
}

bool FrameStepper::RunUntil(const std::function<bool()>& done, int max_frames) {
  for (int i = 0; i < max_frames; ++i) {
    if (done()) return true;
    RunFrame();
  }
  // Tests once more so that a condition met by the last frame counts.
  return done();
}

}  // namespace bc::engine

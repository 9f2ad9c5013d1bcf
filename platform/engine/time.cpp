/*
 * Adds up scaled and unscaled frame time from the deltas handed to BeginFrame, and measures real
 * time separately, from the clock reading taken at construction.
 */
#include "platform/engine/time.h"

#include <cmath>

#include "platform/core/errors.h"

namespace bc::engine {

EngineTime::EngineTime(async::TimerService& clock) : clock_(clock), started_(clock.Now()) {}

double EngineTime::RealtimeSinceStartup() const { return async::ToSeconds(clock_.Now() - started_); }

void EngineTime::SetTimeScale(double scale) {
  if (!std::isfinite(scale) || scale < 0) {
    throw core::ArgumentOutOfRangeException("The time scale must be a finite number of zero or more.");
  }
  time_scale_ = scale;
}

int EngineTime::EffectiveFrameRate() const noexcept {
  return target_frame_rate_ >= 1 ? target_frame_rate_ : kDefaultFrameRate;
}

void EngineTime::BeginFrame(double unscaled_delta) {
  ++frame_count_;
  unscaled_delta_time_ = unscaled_delta;
  // At a scale of 0.5, a delta of 0.04 adds 0.04 to the unscaled time but 0.02 to the scaled one.
  delta_time_ = unscaled_delta * time_scale_;
  unscaled_time_ += unscaled_delta_time_;
  time_ += delta_time_;
}

}  // namespace bc::engine

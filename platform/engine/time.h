#pragma once

#include <cstdint>

#include "platform/async/timer_service.h"

namespace bc::engine {

// The engine's clocks, in seconds. Frame time moves once per frame: the
// unscaled figures by the frame's real duration, the scaled ones by that
// duration times the time scale. Real time since start-up reads the clock at
// the moment of the call. Main thread only.
class EngineTime {
 public:
  // The frame rate a target of "none" (-1, or any value below 1) stands for.
  static constexpr int kDefaultFrameRate = 30;

  explicit EngineTime(async::TimerService& clock);

  double DeltaTime() const noexcept { return delta_time_; }
  double UnscaledDeltaTime() const noexcept { return unscaled_delta_time_; }
  double Time() const noexcept { return time_; }
  double UnscaledTime() const noexcept { return unscaled_time_; }
  double RealtimeSinceStartup() const;
  // Frames begun so far: 0 before the first Step, N during the N-th.
  std::int64_t FrameCount() const noexcept { return frame_count_; }

  double TimeScale() const noexcept { return time_scale_; }
  // Takes effect with the next frame; a negative or non-finite scale is an argument error.
  void SetTimeScale(double scale);

  // -1 when none is set.
  int TargetFrameRate() const noexcept { return target_frame_rate_; }
  void SetTargetFrameRate(int frames_per_second) noexcept { target_frame_rate_ = frames_per_second; }
  // The target, or kDefaultFrameRate when none is set.
  int EffectiveFrameRate() const noexcept;

  // Starts the next frame, `unscaled_delta` seconds after the previous one.
  void BeginFrame(double unscaled_delta);

 private:
  async::TimerService& clock_;
  async::TimePoint started_;
  double delta_time_ = 0;
  double unscaled_delta_time_ = 0;
  double time_ = 0;
  double unscaled_time_ = 0;
  std::int64_t frame_count_ = 0;
  double time_scale_ = 1;
  int target_frame_rate_ = -1;
};

}  // namespace bc::engine

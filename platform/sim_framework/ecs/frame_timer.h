#pragma once

#include <cstdint>

#include "platform/sim_framework/fp/fp.h"

namespace bc::fw {

class Frame;

// A deadline stored as a frame number. Started with s seconds, the deadline
// is ceil(s / DeltaTime) frames (FP quotient) after the current frame. The
// default value (target 0) is a timer never started; "running" means the
// deadline is not yet reached.
struct FrameTimer {
  std::int32_t StartFrame = 0;
  std::int32_t TargetFrame = 0;

  static FrameTimer FromSeconds(const Frame& f, FP seconds);
  static FrameTimer FromFrames(const Frame& f, std::int32_t frames);

  bool IsSet() const { return TargetFrame != 0; }
  bool IsRunning(const Frame& f) const;
  bool HasExpired(const Frame& f) const;
  std::int32_t RemainingFrames(const Frame& f) const;
  FP RemainingTime(const Frame& f) const;
  FP ElapsedTime(const Frame& f) const;
  void Reset() { *this = {}; }
  friend bool operator==(const FrameTimer&, const FrameTimer&) = default;
};

}  // namespace bc::fw

/*
 * Turns durations into frame-number deadlines and answers queries by comparing them with the
 * current frame number, so a timer needs no update per tick. An unset timer is neither running nor
 * expired, and reports zero remaining and elapsed time.
 */
#include "platform/sim_framework/ecs/frame_timer.h"

#include "platform/sim_framework/ecs/frame.h"

namespace bc::fw {

// With DeltaTime 0.5, 1.25 seconds is 2.5 frames, rounded up to 3; started on frame 10, the target
// is 13.
FrameTimer FrameTimer::FromSeconds(const Frame& f, FP seconds) {
  return FromFrames(f, (seconds / f.DeltaTime).CeilToInt());
}

FrameTimer FrameTimer::FromFrames(const Frame& f, std::int32_t frames) {
  FrameTimer t;
  t.StartFrame = f.Number;
  t.TargetFrame = f.Number + (frames < 0 ? 0 : frames);
  return t;
}

bool FrameTimer::IsRunning(const Frame& f) const { return IsSet() && f.Number < TargetFrame; }

bool FrameTimer::HasExpired(const Frame& f) const { return IsSet() && f.Number >= TargetFrame; }

std::int32_t FrameTimer::RemainingFrames(const Frame& f) const { return IsRunning(f) ? TargetFrame - f.Number : 0; }

FP FrameTimer::RemainingTime(const Frame& f) const { return FP(RemainingFrames(f)) * f.DeltaTime; }

// Not capped at the target: it keeps growing after the deadline.
FP FrameTimer::ElapsedTime(const Frame& f) const { return IsSet() ? FP(f.Number - StartFrame) * f.DeltaTime : FP::_0; }

}  // namespace bc::fw

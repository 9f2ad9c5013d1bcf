#pragma once

#include <functional>

#include "platform/async/cancellation_token.h"
#include "platform/async/frame_scheduler.h"
#include "platform/async/task.h"
#include "platform/async/timer_service.h"

namespace bc::async {

// The clock a delay counts on.
enum class DelayType {
  DeltaTime,          // frame time scaled by the time scale, counted in the frame's update
  UnscaledDeltaTime,  // frame time not scaled, counted in the frame's update
  Realtime,           // the default TimerService's clock
};

// Completes after `delay` on the named clock; ends canceled when `token` is
// canceled first. A frame-time delay starts counting with the frame after the
// call, so even a zero delay waits for the next frame's update. Frame-time
// delays need a running engine (FrameScheduler::Current()); without one they
// raise InvalidOperationException. A negative delay is an argument error.
Task<void> Delay(Duration delay, DelayType type, CancellationToken token = {});
Task<void> Delay(FrameScheduler& frames, Duration delay, DelayType type, CancellationToken token = {});

// Completes in the next frame's update.
Task<void> NextFrame(CancellationToken token = {});
Task<void> NextFrame(FrameScheduler& frames, CancellationToken token = {});

// Completes once `condition` holds: at once when it holds now, else in the
// first frame update that finds it true. A throwing condition fails the task.
// Pass a named function: GCC 12 destroys a capturing lambda made inside the
// awaited expression twice (a check under tests/cmake refuses that form).
Task<void> WaitUntil(std::function<bool()> condition, CancellationToken token = {});
Task<void> WaitUntil(FrameScheduler& frames, std::function<bool()> condition,
                     CancellationToken token = {});

}  // namespace bc::async

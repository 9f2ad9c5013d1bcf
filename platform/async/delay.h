#pragma once

#include "platform/async/cancellation_token.h"
#include "platform/async/task.h"
#include "platform/async/timer_service.h"

namespace bc::async {

namespace detail {
void ThrowIfNegativeDelay(Duration delay);
}

// Completes after `delay` of real time on `timers`' clock; ends canceled when
// `token` is canceled first (or already is). The awaiter resumes on its own
// context. A negative delay is an argument error.
Task<void> Delay(TimerService& timers, Duration delay, CancellationToken token = {});

}  // namespace bc::async

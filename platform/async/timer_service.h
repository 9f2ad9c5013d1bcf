#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace bc::async {

using Clock = std::chrono::steady_clock;
using Duration = Clock::duration;
using TimePoint = Clock::time_point;

// Seconds as a Duration (rounded to the nearest tick).
Duration FromSeconds(double seconds);
double ToSeconds(Duration duration);

namespace detail {
class TimerEntry;
}

// Handle to one scheduled callback. Copies share the callback; dropping the
// handle does not cancel it.
class Timer {
 public:
  Timer() = default;
  explicit Timer(std::shared_ptr<detail::TimerEntry> entry) : entry_(std::move(entry)) {}

  // True when this call stopped the callback before it started.
  bool Cancel() const;
  bool IsPending() const;

 private:
  std::shared_ptr<detail::TimerEntry> entry_;
};

// A clock with one-shot timers. Real time runs its callbacks on its own
// thread; ManualClock runs them inside Advance. A service that goes away
// cancels what it still holds, dropping the callbacks unrun.
class TimerService {
 public:
  virtual ~TimerService() = default;

  virtual TimePoint Now() const = 0;

  // Runs `callback` once after `delay` (a delay of zero or less: as soon as possible).
  virtual Timer Schedule(Duration delay, std::function<void()> callback) = 0;

  // Blocks the calling thread until the clock reaches `time`; a manual clock
  // moves there at once, running the timers due on the way.
  virtual void SleepUntil(TimePoint time) = 0;

  // The process-wide service: the real clock unless SetDefault installed
  // another (tests install a ManualClock). Reset between tests.
  static TimerService& Default();
  static void SetDefault(std::shared_ptr<TimerService> service);
};

}  // namespace bc::async

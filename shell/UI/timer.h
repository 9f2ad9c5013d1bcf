#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/async/task.h"

namespace bc::shell {

// A countdown in whole seconds of unscaled frame time, with a callback each
// second carrying the seconds left. Stopping it ends the count with
// IsCancelled. Started again, it continues from its count. Needs the running
// engine's frames.
class Timer {
 public:
  explicit Timer(std::int32_t seconds);
  // Stops a running count, so no callback outlives the timer.
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  // Counts until `Time` reaches the target or StopTimer; a callback's error
  // fails the task, and so does starting while a count runs
  // (InvalidOperationException).
  async::Task<void> StartTimer();
  void StopTimer();

  std::int32_t Time() const;
  bool IsRunning() const;
  bool IsCancelled() const;

  // Called with the seconds left after each counted second.
  std::function<void(std::int32_t)> OnChangeSec;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace bc::shell

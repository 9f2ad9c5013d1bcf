#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "platform/async/timer_service.h"

namespace bc::async {

// A clock that moves only when told to. Advance runs the timers that fall due
// on the way in due order (ties in scheduling order), each at its own due
// time, on the calling thread; timers scheduled by those callbacks run in the
// same call when they fall due before its end.
class ManualClock final : public TimerService {
 public:
  explicit ManualClock(TimePoint start = TimePoint{}) : now_(start) {}
  ~ManualClock() override;
  ManualClock(const ManualClock&) = delete;
  ManualClock& operator=(const ManualClock&) = delete;

  TimePoint Now() const override;
  Timer Schedule(Duration delay, std::function<void()> callback) override;
  void SleepUntil(TimePoint time) override { AdvanceTo(time); }

  // A negative step is an argument error.
  void Advance(Duration step);
  // Moves to `time`; a time in the past leaves the clock where it is.
  void AdvanceTo(TimePoint time);

  // Timers neither fired nor canceled.
  std::size_t PendingCount() const;

 private:
  using Key = std::pair<TimePoint, std::uint64_t>;

  mutable std::mutex mutex_;
  TimePoint now_;
  std::uint64_t next_sequence_ = 0;
  std::map<Key, std::shared_ptr<detail::TimerEntry>> timers_;
};

}  // namespace bc::async

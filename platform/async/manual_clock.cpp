#include "platform/async/manual_clock.h"

#include <algorithm>

#include "platform/async/timer_entry.h"
#include "platform/core/errors.h"

namespace bc::async {

ManualClock::~ManualClock() {
  std::map<Key, std::shared_ptr<detail::TimerEntry>> timers;
  {
    std::lock_guard lock(mutex_);
    timers.swap(timers_);
  }
  for (const auto& [key, entry] : timers) entry->Cancel();
}

TimePoint ManualClock::Now() const {
  std::lock_guard lock(mutex_);
  return now_;
}

Timer ManualClock::Schedule(Duration delay, std::function<void()> callback) {
  auto entry = std::make_shared<detail::TimerEntry>(std::move(callback));
  std::lock_guard lock(mutex_);
  const TimePoint due = now_ + std::max(delay, Duration::zero());
  timers_.emplace(Key{due, next_sequence_++}, entry);
  return Timer(entry);
}

void ManualClock::Advance(Duration step) {
  if (step < Duration::zero()) {
    throw core::ArgumentOutOfRangeException("A manual clock cannot move backwards.");
  }
  AdvanceTo(Now() + step);
}

void ManualClock::AdvanceTo(TimePoint time) {
  for (;;) {
    std::shared_ptr<detail::TimerEntry> entry;
    {
      std::lock_guard lock(mutex_);
      const auto first = timers_.begin();
      if (first == timers_.end() || first->first.first > time) {
        if (time > now_) now_ = time;
        return;
      }
      if (first->first.first > now_) now_ = first->first.first;
      entry = first->second;
      timers_.erase(first);
    }
    entry->Fire();
  }
}

std::size_t ManualClock::PendingCount() const {
  std::lock_guard lock(mutex_);
  std::size_t count = 0;
  for (const auto& [key, entry] : timers_) count += entry->IsPending() ? 1 : 0;
  return count;
}

}  // namespace bc::async

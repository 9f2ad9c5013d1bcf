/*
 * Settles whether a scheduled callback fires or is canceled, and keeps the process-wide timer
 * service. Fire and Cancel compete for one atomic state; only the winner takes the callback out,
 * and Timer forwards to that entry. The default service sits in a mutex-guarded slot, filled on
 * first request.
 */
#include "platform/async/timer_service.h"

#include <mutex>

#include "platform/async/real_timer_service.h"
#include "platform/async/timer_entry.h"
#include "platform/core/statics.h"

namespace bc::async {
namespace {

struct DefaultSlot {
  std::mutex mutex;
  std::shared_ptr<TimerService> service;
};

DefaultSlot& Slot() {
  static DefaultSlot slot;
  return slot;
}

const core::StaticReset reset_default{"async.TimerService.Default", [] {
                                        std::shared_ptr<TimerService> old;
                                        std::lock_guard lock(Slot().mutex);
                                        old.swap(Slot().service);
                                      },
                                      core::MovesMembers(Slot, &DefaultSlot::service)};

}  // namespace

// With nanosecond ticks, 1.6e-9 seconds becomes 2 ticks, where a duration_cast would give 1.
Duration FromSeconds(double seconds) {
  return std::chrono::round<Duration>(std::chrono::duration<double>(seconds));
}

double ToSeconds(Duration duration) { return std::chrono::duration<double>(duration).count(); }

namespace detail {

std::function<void()> TimerEntry::Take() {
  std::lock_guard lock(mutex_);
  return std::move(callback_);
}

bool TimerEntry::Fire() {
  int expected = kPending;
  // The state changes before the callback runs, so a Cancel from inside it returns false.
  if (!state_.compare_exchange_strong(expected, kFired)) return false;
  std::function<void()> callback = Take();
  if (callback) callback();
  return true;
}

bool TimerEntry::Cancel() {
  int expected = kPending;
  if (!state_.compare_exchange_strong(expected, kCanceled)) return false;
  std::function<void()> callback = Take();
  callback = nullptr;  // released here, outside the lock
  return true;
}

}  // namespace detail

bool Timer::Cancel() const { return entry_ && entry_->Cancel(); }

bool Timer::IsPending() const { return entry_ && entry_->IsPending(); }

TimerService& TimerService::Default() {
  std::lock_guard lock(Slot().mutex);
  // Also brings the real clock back after a reset or after SetDefault with null.
  if (!Slot().service) Slot().service = std::make_shared<RealTimerService>();
  return *Slot().service;
}

void TimerService::SetDefault(std::shared_ptr<TimerService> service) {
  // Declared before the lock, so the old service is released after the mutex is unlocked; a
  // destructor that called Default would otherwise deadlock.
  std::shared_ptr<TimerService> old;
  std::lock_guard lock(Slot().mutex);
  old.swap(Slot().service);
  Slot().service = std::move(service);
}

}  // namespace bc::async

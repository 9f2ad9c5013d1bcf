/*
 * Builds the three semaphores on first use and registers a reset that swaps in a new set; a permit
 * taken before a reset belongs to the old set and does not block the new one.
 */
#include "analytics/cache/event_cache_locks.h"

#include "platform/core/statics.h"

namespace bc::analytics {
namespace {

EventCacheLocks Fresh() {
  return EventCacheLocks{std::make_shared<async::AsyncSemaphore>(1, 1), std::make_shared<async::AsyncSemaphore>(1, 1),
                         std::make_shared<async::AsyncSemaphore>(1, 1)};
}

}  // namespace

EventCacheLocks& EventCacheLocks::Get() {
  static EventCacheLocks locks = Fresh();
  static const core::StaticReset reset{"analytics.EventCacheLocks", [] { Get() = Fresh(); },
                                       core::MovesState(&EventCacheLocks::Get)};
  return locks;
}

}  // namespace bc::analytics

/*
 * Builds the offline event store by pairing the directory-based event log storage with the
 * serializer for game events.
 */
#include "analytics/default_event_store.h"

#include "analytics/cache/event_log_storage.h"
#include "analytics/cache/game_event_data_serializer.h"

namespace bc::analytics {

std::shared_ptr<IEventStore> DefaultEventStore(std::shared_ptr<ITimeProvider> timeProvider) {
  return EventLogStorage::ForDirectory(std::move(timeProvider), std::make_shared<GameEventDataSerializer>());
}

}  // namespace bc::analytics

#include "analytics/default_event_store.h"

#include "platform/core/errors.h"

namespace bc::analytics {

std::shared_ptr<IEventStore> DefaultEventStore(std::shared_ptr<ITimeProvider>) {
  throw core::NotSupportedException("PLACEHOLDER until the cache lands");
}

}  // namespace bc::analytics

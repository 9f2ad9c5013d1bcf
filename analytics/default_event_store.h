#pragma once

#include <memory>

#include "analytics/event_store.h"
#include "analytics/time_provider.h"

namespace bc::analytics {

// The process's offline cache under the persistent data directory; one
// storage per directory serves every client the process makes.
std::shared_ptr<IEventStore> DefaultEventStore(std::shared_ptr<ITimeProvider> timeProvider);

}  // namespace bc::analytics

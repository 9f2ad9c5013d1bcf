#pragma once

#include <memory>

#include "analytics/event_store.h"
#include "platform/async/cancellation_token.h"
#include "platform/async/task.h"

namespace bc::analytics {

class EventLogStorage;

// The client's stored-event loop: while the client lives and is online, at
// most EventLogStorage::kMaxItemsPerRun stored events are loaded and handed
// to the client's delivery, on the main thread, with the storage's pause
// after each. One loop runs at a time; another start returns at once.
async::Task<void> RunLoadAndSendLoopAsync(std::shared_ptr<EventLogStorage> storage, StoredEventLoopClient client,
                                          async::CancellationToken token = {});

}  // namespace bc::analytics

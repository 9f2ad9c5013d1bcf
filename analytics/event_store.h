#pragma once

#include <functional>

#include "analytics/game_event.h"

namespace bc::analytics {

// What the stored-event loop asks of the client that starts it. The loop may
// outlive the client, so these answer safely after it has gone (disposed).
struct StoredEventLoopClient {
  std::function<bool()> isDisposed;
  std::function<bool()> isConnected;
  // Hands a stored event to the sinks its stored options choose.
  std::function<void(const GameEventLogData&)> deliver;
};

// The client's view of the offline cache.
class IEventStore {
 public:
  virtual ~IEventStore() = default;
  // Queues a stamped event for writing and starts the save loop without waiting.
  virtual void ScheduleEventLogSave(const GameEventLogData& event) = 0;
  // Starts the stored-event loop without waiting; returns at once while one runs.
  virtual void RunLoadAndSendLoop(StoredEventLoopClient client) = 0;
};

}  // namespace bc::analytics

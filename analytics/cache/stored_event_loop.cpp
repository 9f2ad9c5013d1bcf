/*
 * Hands stored events to a client one by one. It moves to the main thread, tries for the loop
 * permit without waiting, and before each load checks the client, the items of this run and the
 * file count. An exception from loading or delivery ends the run.
 */
#include "analytics/cache/stored_event_loop.h"

#include <exception>
#include <utility>

#include "analytics/cache/event_cache_locks.h"
#include "analytics/cache/event_log_storage.h"
#include "analytics/cache/semaphore_resolver.h"
#include "platform/async/delay.h"
#include "platform/async/switch_to.h"
#include "platform/core/errors.h"
#include "support/log/package_loggers.h"

namespace bc::analytics {

using Log = support::EventLoggingVLog;

async::Task<void> RunLoadAndSendLoopAsync(std::shared_ptr<EventLogStorage> storage, StoredEventLoopClient client,
                                          async::CancellationToken token) {
  // Sinks are served on the main thread only.
  co_await async::SwitchToMainThread();
  auto lock = co_await SemaphoreResolver::WaitAsync(EventCacheLocks::Get().storedEventLoop, 0);
  if (!lock) {
    Log::Debug("RunLoadAndSendLoopAsync:: Already running");
    co_return;
  }
  Log::Debug("RunLoadAndSendLoopAsync:: Start loop...");
  int sends = 0;
  try {
    while (true) {
      // Both client checks are repeated on each pass, because the answers can change while the
      // loop is suspended.
      if (client.isDisposed()) break;
      if (!client.isConnected()) break;
      if (++sends > EventLogStorage::kMaxItemsPerRun) break;
      // From this check to the release below nothing suspends, so a start
      // refused meanwhile cannot miss a file saved after it.
      if (storage->LogFileCount() == 0) break;
      token.ThrowIfCancellationRequested();
      const GameEventLogData event = co_await storage->LoadEventLogAsync();
      // The event's file is already deleted, so from here on the event exists only in memory.
      client.deliver(event);
      co_await async::Delay(storage->Timers(), EventLogStorage::kPause, token);
    }
  } catch (const core::OperationCanceledException&) {
    Log::Debug("Cancelled the loop");
  } catch (const std::exception& e) {
    // An undecodable file ends this run, but it is gone from disk, so the next start continues
    // with another file.
    Log::Warning(e.what());
  }
  Log::Debug("RunLoadAndSendLoopAsync:: Finish loop");
  lock->Dispose();
}

}  // namespace bc::analytics

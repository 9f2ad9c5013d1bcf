/*
 * Holds the process's single logging client in a mutex-guarded slot and forwards the static calls
 * to it. Initialize completes the collaborators, retires the earlier client, then creates and
 * publishes the new one. The forwarding calls take a shared pointer out of the slot and work on it
 * without the lock, so sending an event does not block other callers of the slot.
 */
#include "analytics/event_logger_manager.h"

#include <mutex>
#include <utility>

#include "analytics/default_event_store.h"
#include "analytics/internet_connectivity.h"
#include "analytics/time_provider.h"
#include "auth/session/auth_session_storage.h"
#include "platform/core/errors.h"
#include "platform/core/statics.h"
#include "support/log/package_loggers.h"

namespace bc::analytics {
namespace {

using Log = support::EventLoggingVLog;

constexpr const char* kNotInitialized =
    "EventLoggerManager is not initialized. Please call EventLoggerManager.Initialize at first.";

struct ClientSlot {
  std::mutex mutex;
  std::shared_ptr<EventLoggerManagerImpl> client;
};

// The registered reset does the same as Shutdown: it takes the client out under the lock and
// disposes it afterwards.
ClientSlot& Slot() {
  static ClientSlot slot;
  static const core::StaticReset reset{"analytics.EventLoggerManager",
                                       [] {
                                         std::shared_ptr<EventLoggerManagerImpl> old;
                                         {
                                           const std::lock_guard lock(Slot().mutex);
                                           old = std::move(Slot().client);
                                         }
                                         // Runs after the inner block has released the mutex,
                                         // because Dispose calls into the session store and the
                                         // connectivity checker, and code reached from there may
                                         // ask for the current client.
                                         if (old) old->Dispose();
                                       },
                                       core::MovesMembers(Slot, &ClientSlot::client)};
  return slot;
}

// The returned pointer keeps the client alive for the whole call, even if another thread shuts the
// manager down meanwhile.
std::shared_ptr<EventLoggerManagerImpl> RequireClient() {
  auto client = EventLoggerManager::Current();
  if (client == nullptr) throw Log::Fatal(core::InvalidOperationException(kNotInitialized));
  return client;
}

// Only absent collaborators are created. The time provider must come before the storage and the
// sequence, since both are built from it; a provider given by the caller is therefore used by
// these defaults too.
void FillDefaults(EventLoggerCollaborators& c) {
  if (!c.connectivity) c.connectivity = std::make_shared<InternetConnectivity>();
  if (!c.timeProvider) c.timeProvider = std::make_shared<ServerTimeProvider>();
  if (!c.storage) c.storage = DefaultEventStore(c.timeProvider);
  if (!c.sequence) c.sequence = SequenceStorage::Create(c.timeProvider);
  if (!c.sessionStorage) c.sessionStorage = auth::AuthSessionStorage::DefaultInstancePtr();
  if (!c.autoTrackOptions) c.autoTrackOptions = EventLoggingAutoTrackOptions::GetOrLoad();
}

}  // namespace

bool EventLoggerManager::IsInitialized() { return Current() != nullptr; }

std::shared_ptr<EventLoggerManagerImpl> EventLoggerManager::Current() {
  ClientSlot& slot = Slot();
  const std::lock_guard lock(slot.mutex);
  return slot.client;
}

void EventLoggerManager::Initialize(std::vector<std::shared_ptr<IEventLogger>> sinks,
                                    const EventLogClientConfig& config) {
  Initialize(std::move(sinks), config, {});
}

void EventLoggerManager::Initialize(std::vector<std::shared_ptr<IEventLogger>> sinks,
                                    const EventLogClientConfig& config, EventLoggerCollaborators collaborators) {
  // Checked before anything changes, so a null sink leaves the current client in place and
  // working.
  for (const auto& sink : sinks) {
    if (sink == nullptr) throw core::ArgumentNullException::ForParameter("sinks");
  }
  FillDefaults(collaborators);
  // The old client is unbound before the new one binds, so one session event is not handled by
  // both. From here until the new client is stored there is none, and calls that need one raise;
  // this also holds if Create throws.
  Shutdown();
  auto client = EventLoggerManagerImpl::Create(std::move(sinks), config, std::move(collaborators));
  ClientSlot& slot = Slot();
  const std::lock_guard lock(slot.mutex);
  slot.client = std::move(client);
}

void EventLoggerManager::Shutdown() {
  std::shared_ptr<EventLoggerManagerImpl> old;
  {
    ClientSlot& slot = Slot();
    const std::lock_guard lock(slot.mutex);
    // Moving out leaves the slot null, so a second Shutdown finds nothing to dispose.
    old = std::move(slot.client);
  }
  // A running stored-event loop of the old client stops at its next check.
  if (old) old->Dispose();
}

void EventLoggerManager::SetUserId(const std::string& userId) { RequireClient()->SetUserId(userId); }

void EventLoggerManager::SendGameEvent(const std::string& eventName, LoggerOptions options) {
  RequireClient()->SendGameEvent(eventName, options);
}

void EventLoggerManager::SendGameEvent(const std::string& eventName, const std::optional<EventValueMap>& parameters,
                                       LoggerOptions options) {
  const auto client = RequireClient();
  if (parameters) {
    client->SendGameEvent(eventName, *parameters, options);
  } else {
    client->SendGameEvent(eventName, options);
  }
}

void EventLoggerManager::SendItemTraceEvent(const std::optional<EventValueMap>& parameters,
                                            const std::optional<EventLogItemTraceList>& itemTraces,
                                            LoggerOptions options) {
  // Both absent values become empty containers, since the client's method takes plain references.
  RequireClient()->SendItemTraceEvent(parameters.value_or(EventValueMap{}),
                                      itemTraces.value_or(EventLogItemTraceList{}), options);
}

}  // namespace bc::analytics

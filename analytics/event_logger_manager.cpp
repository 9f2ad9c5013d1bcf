#include "analytics/event_logger_manager.h"

#include <exception>
#include <mutex>
#include <utility>

#include "platform/core/errors.h"
#include "platform/core/statics.h"
#include "support/log/package_loggers.h"

namespace bc::analytics {
namespace {

using Log = support::EventLoggingVLog;

constexpr const char* kNotInitialized =
    "EventLoggerManager is not initialized. Please call EventLoggerManager.Initialize at first.";

struct Client {
  std::vector<std::shared_ptr<IEventLogger>> sinks;
  LoggerOptions defaultLoggerOptions = LoggerOptions::Default;
};

struct ClientSlot {
  std::mutex mutex;
  std::shared_ptr<const Client> client;
};

// Each client of the process has its own event-logging client.
ClientSlot& Slot() {
  static ClientSlot slot;
  static const core::StaticReset reset{"analytics.EventLoggerManager",
                                       [] {
                                         const std::lock_guard lock(Slot().mutex);
                                         Slot().client.reset();
                                       },
                                       core::MovesMembers(Slot, &ClientSlot::client)};
  return slot;
}

std::shared_ptr<const Client> CurrentClient() {
  ClientSlot& slot = Slot();
  const std::lock_guard lock(slot.mutex);
  return slot.client;
}

}  // namespace

void EventLoggerManager::Initialize(std::vector<std::shared_ptr<IEventLogger>> sinks,
                                    LoggerOptions defaultLoggerOptions) {
  for (const auto& sink : sinks) {
    if (sink == nullptr) throw core::ArgumentNullException::ForParameter("sinks");
  }
  auto client = std::make_shared<Client>(Client{std::move(sinks), defaultLoggerOptions});
  ClientSlot& slot = Slot();
  const std::lock_guard lock(slot.mutex);
  slot.client = std::move(client);
}

void EventLoggerManager::Shutdown() {
  ClientSlot& slot = Slot();
  const std::lock_guard lock(slot.mutex);
  slot.client.reset();
}

bool EventLoggerManager::IsInitialized() { return CurrentClient() != nullptr; }

void EventLoggerManager::SendGameEvent(std::string eventName, std::optional<EventValueMap> parameters,
                                       LoggerOptions options) {
  const std::shared_ptr<const Client> client = CurrentClient();
  if (client == nullptr) throw core::InvalidOperationException(kNotInitialized);
  const LoggerOptions routed = options == LoggerOptions::Default ? client->defaultLoggerOptions : options;
  GameEventLogData event;
  event.EventName = std::move(eventName);
  for (const auto& [key, value] : parameters.value_or(EventValueMap{})) event.ParamList.push_back({key, value});
  event.LoggerOptions = routed;
  for (const auto& sink : client->sinks) {
    if (!Overlaps(sink->LoggerOption(), routed)) continue;
    // Analytics never breaks the caller's flow: one sink's failure is
    // logged and the rest still get the event.
    try {
      sink->SendGameEvent(event.EventName, event.ParamList, event.ItemTraceList, event.Config, event.UserProperty);
    } catch (const std::exception& e) {
      Log::Error(e.what());
    }
  }
}

}  // namespace bc::analytics

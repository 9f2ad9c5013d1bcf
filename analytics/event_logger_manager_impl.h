#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "analytics/auto_track_options.h"
#include "analytics/event_log_client_config.h"
#include "analytics/event_logger.h"
#include "analytics/event_store.h"
#include "analytics/game_event.h"
#include "analytics/internet_connectivity.h"
#include "analytics/sequence_storage.h"
#include "analytics/time_provider.h"
#include "auth/session/auth_session_storage_interface.h"
#include "platform/core/event.h"

namespace bc::analytics {

// What the client works with besides its sinks and config.
struct EventLoggerCollaborators {
  std::shared_ptr<IInternetConnectivity> connectivity;
  std::shared_ptr<ITimeProvider> timeProvider;
  std::shared_ptr<IEventStore> storage;
  std::shared_ptr<SequenceStorage> sequence;
  std::shared_ptr<auth::IAuthSessionStorage> sessionStorage;
  // Absent: every session event is tracked.
  std::shared_ptr<const IAutoTrackOptions> autoTrackOptions;
};

// The working event-logging client: stamps each event with the user,
// session and sequence fields and hands it to the sinks its options choose,
// or to the offline cache. Sends come from the main thread.
class EventLoggerManagerImpl : public std::enable_shared_from_this<EventLoggerManagerImpl> {
 public:
  // Takes the sinks in the given order and binds the session, connectivity
  // and send-failure events.
  static std::shared_ptr<EventLoggerManagerImpl> Create(std::vector<std::shared_ptr<IEventLogger>> sinks,
                                                        const EventLogClientConfig& config,
                                                        EventLoggerCollaborators collaborators);
  ~EventLoggerManagerImpl();
  EventLoggerManagerImpl(const EventLoggerManagerImpl&) = delete;
  EventLoggerManagerImpl& operator=(const EventLoggerManagerImpl&) = delete;

  void SetUserId(const std::string& userId);
  void SendGameEvent(const std::string& eventName, LoggerOptions loggerOptions = LoggerOptions::Default);
  void SendGameEvent(const std::string& eventName, const EventValueMap& parameters,
                     LoggerOptions loggerOptions = LoggerOptions::Default);
  void SendItemTraceEvent(const EventValueMap& parameters, const EventLogItemTraceList& itemTraces,
                          LoggerOptions loggerOptions = LoggerOptions::Default);
  void SendGameEvent(const std::string& eventName, const EventValueMap& parameters,
                     const EventLogItemTraceList& itemTraces, LoggerOptions loggerOptions);

  // Hands a stamped event to each sink whose bit its options hold, in order;
  // a sink that throws costs one error line and the others are still served.
  void SendGameEventWithEventLoggers(const GameEventLogData& event) const;
  // A stamped event that could not go out now: into the cache.
  void OnEventSendingFail(const GameEventLogData& event);
  // Starts the stored-event loop without waiting.
  void RunLoadAndSendLoop();

  void HandleSessionStarted();
  void HandleBeforeSessionPause();
  void HandleSessionResumed();
  void HandleBeforeSessionEnd();

  void BindEvents();
  void UnbindEvents();
  void Dispose();
  bool IsDisposed() const { return disposed_.load(); }

  EventLogUserProperty UserProperty() const;
  LoggerOptions DefaultLoggerOptions() const { return defaultLoggerOptions_; }

 private:
  EventLoggerManagerImpl(std::vector<std::shared_ptr<IEventLogger>> sinks, const EventLogClientConfig& config,
                         EventLoggerCollaborators collaborators);
  std::int32_t NetworkStatus(bool online) const;
  void UpdateUserProperty();

  const std::vector<std::shared_ptr<IEventLogger>> sinks_;
  const LoggerOptions defaultLoggerOptions_;
  const EventLogConfig config_;
  EventLoggerCollaborators collaborators_;
  mutable std::mutex userMutex_;
  EventLogUserPropertyBuilder builder_;
  EventLogUserProperty userProperty_;
  std::atomic<bool> disposed_{false};
  bool bound_ = false;
  core::HandlerId sessionStarted_ = 0;
  core::HandlerId beforeSessionPause_ = 0;
  core::HandlerId sessionResumed_ = 0;
  core::HandlerId beforeSessionEnd_ = 0;
  core::HandlerId connected_ = 0;
};

}  // namespace bc::analytics

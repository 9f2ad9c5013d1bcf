/*
 * Turns a call or a session change into a stamped event and sends it to the matching sinks, or
 * saves it when offline. Each event gets its parameters, a sequence number and a fresh user
 * property; a successful connectivity check also starts the replay of stored events, which goes
 * through the same sink dispatch. The builder and the user property are shared state guarded by
 * one mutex. Callbacks given to other objects hold the client weakly, so they do not prolong its
 * life. Create must be used to make a client, because binding needs an owning shared pointer.
 */
#include "analytics/event_logger_manager_impl.h"

#include <exception>
#include <string_view>
#include <utility>

#include "analytics/event_key_const.h"
#include "analytics/event_sending_fail_handler.h"
#include "support/log/package_loggers.h"

namespace bc::analytics {
namespace {

using Log = support::EventLoggingVLog;

// Returned by reference from one static map, so sending without parameters does not build a new
// map each time.
const EventValueMap& EmptyParameters() {
  static const EventValueMap empty;
  return empty;
}

std::string_view TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

std::shared_ptr<EventLoggerManagerImpl> EventLoggerManagerImpl::Create(
    std::vector<std::shared_ptr<IEventLogger>> sinks, const EventLogClientConfig& config,
    EventLoggerCollaborators collaborators) {
  std::shared_ptr<EventLoggerManagerImpl> client(
      new EventLoggerManagerImpl(std::move(sinks), config, std::move(collaborators)));
  // Binding cannot happen in the constructor: weak_from_this yields an empty pointer until a
  // shared_ptr owns the object, and the callbacks would then do nothing.
  client->UnbindEvents();
  client->BindEvents();
  return client;
}

EventLoggerManagerImpl::EventLoggerManagerImpl(std::vector<std::shared_ptr<IEventLogger>> sinks,
                                               const EventLogClientConfig& config,
                                               EventLoggerCollaborators collaborators)
    : sinks_(std::move(sinks)),
      defaultLoggerOptions_(config.DefaultLoggerOptions),
      config_(config.EventLogConfig),
      collaborators_(std::move(collaborators)) {
  // The builder is kept as a member and holds the fixed fields, so later updates set only what
  // changed and build again.
  builder_.From(config.EventLogUserProperty);
  userProperty_ = builder_.Build();
}

EventLoggerManagerImpl::~EventLoggerManagerImpl() { UnbindEvents(); }

// Called by the application and also by UpdateUserProperty when the session's account differs.
void EventLoggerManagerImpl::SetUserId(const std::string& userId) {
  Log::Debug("userId: " + userId);
  {
    const std::lock_guard lock(userMutex_);
    userProperty_ = builder_.SetUserId(userId).Build();
  }
  // Done after the user lock is released, so the sequence storage is not called while that lock is
  // held.
  collaborators_.sequence->SetMemoKeySuffix(userId);
}

void EventLoggerManagerImpl::SendGameEvent(const std::string& eventName, LoggerOptions loggerOptions) {
  SendGameEvent(eventName, EmptyParameters(), {}, loggerOptions);
}

void EventLoggerManagerImpl::SendGameEvent(const std::string& eventName, const EventValueMap& parameters,
                                           LoggerOptions loggerOptions) {
  SendGameEvent(eventName, parameters, {}, loggerOptions);
}

void EventLoggerManagerImpl::SendItemTraceEvent(const EventValueMap& parameters,
                                                const EventLogItemTraceList& itemTraces,
                                                LoggerOptions loggerOptions) {
  SendGameEvent(EventNameConst::ItemTrace, parameters, itemTraces, loggerOptions);
}

// The other send methods and the session handlers all end here.
void EventLoggerManagerImpl::SendGameEvent(const std::string& eventName, const EventValueMap& parameters,
                                           const EventLogItemTraceList& itemTraces, LoggerOptions loggerOptions) {
  // Default is a placeholder for the configured routing and is resolved before the event is built,
  // so the event carries the real options.
  const LoggerOptions options = loggerOptions == LoggerOptions::Default ? defaultLoggerOptions_ : loggerOptions;
  // Read once, so that the status parameter and the choice between sending and saving agree. The
  // debug line below asks again, but its answer is only logged.
  const bool online = collaborators_.connectivity->IsConnected();
  // Every event takes its number, also one that is stored or reaches no sink.
  const std::int32_t sequence = collaborators_.sequence->Next();

  GameEventLogData event;
  event.EventName = eventName;
  // Leaves room for the two parameters appended after the caller's.
  event.ParamList.reserve(parameters.Size() + 2);
  for (const auto& [key, value] : parameters) event.ParamList.push_back({key, value});
  // Appended, never merged: a caller's key of the same name stays first.
  event.ParamList.push_back({EventKeyConst::NetworkStatus, NetworkStatus(online)});
  event.ParamList.push_back({EventKeyConst::EventSequence, sequence});
  // Must run before the property is copied into the event, or the event would carry the session
  // and time of the previous one.
  UpdateUserProperty();
  event.ItemTraceList = itemTraces;
  event.Config = config_;
  event.UserProperty = UserProperty();
  event.LoggerOptions = options;

  Log::Debug(std::string("InternetConnectivity.IsConnected: ") +
             std::string(TrueFalse(collaborators_.connectivity->IsConnected())));
  if (online) {
    // The new event goes out before the replay is started, so older stored events may reach a sink
    // after it; the sequence number still shows their order.
    SendGameEventWithEventLoggers(event);
    RunLoadAndSendLoop();
  } else {
    OnEventSendingFail(event);
  }
}

// The value combines two bits: 0 is online with server time, 1 is offline with server time, 2 is
// online without it and 3 is offline without it. Server time counts as known only if both the
// clock now and the session's start are based on it.
std::int32_t EventLoggerManagerImpl::NetworkStatus(bool online) const {
  std::int32_t status = online ? 0 : 1;
  // Bit 2 marks an event stamped while no server time was known.
  if (!collaborators_.timeProvider->IsServerTime() ||
      !collaborators_.sessionStorage->SessionStartTimeInfo().IsServerTime) {
    status |= 2;
  }
  return status;
}

// Pulls the account, session and clock into the property just before each event. The collaborators
// are asked first and the lock is taken only for the final build; SetUserId takes the same lock,
// so it must be called before that point.
void EventLoggerManagerImpl::UpdateUserProperty() {
  auth::IAuthSessionStorage& session = *collaborators_.sessionStorage;
  std::string accountId;
  // SetUserId runs only on a real change. If the session has no account id, the user id set
  // earlier stays.
  if (session.TryGet<std::string>(auth::DataKeyConst::AccountId, accountId) && accountId != UserProperty().UserId) {
    SetUserId(accountId);
  }
  // Without an active session the id is cleared, so an event does not carry the id of a session
  // that has ended.
  const std::string sessionId = session.IsSessionActive() ? session.SessionId() : std::string();
  const std::int64_t sessionTime = session.SessionElapsedMilliSeconds();
  const core::DateTime now = collaborators_.timeProvider->UtcNow();
  const std::lock_guard lock(userMutex_);
  userProperty_ = builder_.SetSessionId(sessionId).SetSessionTime(sessionTime).SetTime(now).Build();
}

// Returns a copy made under the lock, so the caller's value cannot change while another thread
// updates the property.
EventLogUserProperty EventLoggerManagerImpl::UserProperty() const {
  const std::lock_guard lock(userMutex_);
  return userProperty_;
}

// Serves both new and replayed events. Sinks are called in the order given at creation, and one
// whose option bit is not in the event's options is skipped. If none matches, the event goes
// nowhere and no error is raised.
void EventLoggerManagerImpl::SendGameEventWithEventLoggers(const GameEventLogData& event) const {
  for (const auto& sink : sinks_) {
    if (!Overlaps(sink->LoggerOption(), event.LoggerOptions)) continue;
    // Analytics never breaks the caller's flow: one sink's failure is one
    // error line, and the rest still get the event.
    try {
      sink->SendGameEvent(event.EventName, event.ParamList, event.ItemTraceList, event.Config, event.UserProperty);
    } catch (const std::exception& e) {
      Log::Error(e.what());
    } catch (...) {
      Log::Error("A sink failed with an unknown error.");
    }
  }
}

// Reached from the offline branch of SendGameEvent and from the hook set in BindEvents, so both
// kinds of unsent event go to the same storage.
void EventLoggerManagerImpl::OnEventSendingFail(const GameEventLogData& event) {
  collaborators_.storage->ScheduleEventLogSave(event);
}

// Runs after each event sent online and whenever the connectivity checker reports a connection, so
// it must be fine to call repeatedly. The storage gets three callbacks in place of the client
// itself and can hold them without keeping the client alive.
void EventLoggerManagerImpl::RunLoadAndSendLoop() {
  const std::weak_ptr<EventLoggerManagerImpl> weak = weak_from_this();
  StoredEventLoopClient client;
  // A destroyed client counts as disposed here and as not connected below, so both answers tell
  // the loop to stop.
  client.isDisposed = [weak] {
    const auto self = weak.lock();
    return self == nullptr || self->IsDisposed();
  };
  client.isConnected = [weak] {
    const auto self = weak.lock();
    return self != nullptr && self->collaborators_.connectivity->IsConnected();
  };
  client.deliver = [weak](const GameEventLogData& event) {
    if (const auto self = weak.lock()) self->SendGameEventWithEventLoggers(event);
  };
  collaborators_.storage->RunLoadAndSendLoop(std::move(client));
}

// This and the three handlers below treat missing auto-track options as tracking switched on. The
// events carry no caller parameters and use the default routing.
void EventLoggerManagerImpl::HandleSessionStarted() {
  if (collaborators_.autoTrackOptions == nullptr || collaborators_.autoTrackOptions->TrackSessionStart()) {
    SendGameEvent(EventNameConst::SessionStart);
  }
}

void EventLoggerManagerImpl::HandleBeforeSessionPause() {
  if (collaborators_.autoTrackOptions == nullptr || collaborators_.autoTrackOptions->TrackSessionPause()) {
    SendGameEvent(EventNameConst::SessionPause);
  }
}

void EventLoggerManagerImpl::HandleSessionResumed() {
  if (collaborators_.autoTrackOptions == nullptr || collaborators_.autoTrackOptions->TrackSessionResume()) {
    SendGameEvent(EventNameConst::SessionResume);
  }
}

void EventLoggerManagerImpl::HandleBeforeSessionEnd() {
  if (collaborators_.autoTrackOptions == nullptr || collaborators_.autoTrackOptions->TrackSessionEnd()) {
    SendGameEvent(EventNameConst::SessionEnd);
  }
}

void EventLoggerManagerImpl::BindEvents() {
  const std::weak_ptr<EventLoggerManagerImpl> weak = weak_from_this();
  // Wraps a member function as a callback that first locks the weak pointer. While the handler
  // runs the client stays alive; once it is destroyed, the callback does nothing.
  const auto on = [weak](void (EventLoggerManagerImpl::*handler)()) {
    return [weak, handler] {
      if (const auto self = weak.lock()) ((*self).*handler)();
    };
  };
  auth::IAuthSessionStorage& session = *collaborators_.sessionStorage;
  // The returned handles are stored because UnbindEvents needs each one to remove its own
  // callback.
  sessionStarted_ = session.AddSessionStarted(on(&EventLoggerManagerImpl::HandleSessionStarted));
  beforeSessionPause_ = session.AddBeforeSessionPause(on(&EventLoggerManagerImpl::HandleBeforeSessionPause));
  sessionResumed_ = session.AddSessionResumed(on(&EventLoggerManagerImpl::HandleSessionResumed));
  beforeSessionEnd_ = session.AddBeforeSessionEnd(on(&EventLoggerManagerImpl::HandleBeforeSessionEnd));
  // Lets stored events go out on reconnection, without waiting for the next new event.
  connected_ = collaborators_.connectivity->AddConnected(on(&EventLoggerManagerImpl::RunLoadAndSendLoop));
  bound_ = true;
  EventSendingFailHandler::SetOnEventSendingFail([weak](const GameEventLogData& event) {
    if (const auto self = weak.lock()) self->OnEventSendingFail(event);
  });
}

// The flag makes repeated calls harmless: after Dispose, the destructor's call returns at once and
// no handle is removed twice.
void EventLoggerManagerImpl::UnbindEvents() {
  if (!bound_) return;
  auth::IAuthSessionStorage& session = *collaborators_.sessionStorage;
  session.RemoveSessionStarted(sessionStarted_);
  session.RemoveBeforeSessionPause(beforeSessionPause_);
  session.RemoveSessionResumed(sessionResumed_);
  session.RemoveBeforeSessionEnd(beforeSessionEnd_);
  collaborators_.connectivity->RemoveConnected(connected_);
  bound_ = false;
}

// Unbinding comes first, so session changes and reconnections stop reaching this client; the flag
// then ends a replay loop that is already running. The sinks are not told.
void EventLoggerManagerImpl::Dispose() {
  UnbindEvents();
  disposed_.store(true);
}

}  // namespace bc::analytics

#include "auth/session/auth_session_storage.h"

#include "auth/session/sortable_id.h"
#include "platform/core/errors.h"
#include "support/log/package_loggers.h"
#include "platform/core/format.h"
#include "platform/core/statics.h"

namespace bc::auth {

using Log = support::AuthSessionStorageVLog;
namespace {

constexpr const char* kNotSetYet =
    "DefaultInstance is not set yet. Please access it later. DefaultInstance is set automatically before scene "
    "loaded.";

std::shared_ptr<IAuthSessionStorage>& DefaultSlot() {
  static std::shared_ptr<IAuthSessionStorage> slot;
  return slot;
}

// Back from the background after this long, the player starts a new stretch of play.
const core::TimeSpan kNewSessionAfter = core::TimeSpan::FromMinutes(10);

core::StaticReset reset_default{"AuthSessionStorage.DefaultInstance", [] { DefaultSlot().reset(); },
                                core::MovesState(DefaultSlot)};

const std::any* FindTyped(const std::map<std::string, std::any, std::less<>>& scope, std::string_view key,
                          const std::type_info& type) {
  auto it = scope.find(key);
  if (it == scope.end() || it->second.type() != type) return nullptr;
  return &it->second;
}

}  // namespace

AuthSessionStorage::AuthSessionStorage(std::shared_ptr<ITimeProvider> time_provider,
                                       std::shared_ptr<ILifeCycleListener> life_cycle_listener)
    : AuthSessionStorage(std::move(time_provider)) {
  if (!life_cycle_listener) throw core::ArgumentNullException::ForParameter("lifeCycleListener");
  life_cycle_listener_ = std::move(life_cycle_listener);
  focus_subscription_ =
      life_cycle_listener_->AddAppFocused([this] { HandleAppFocus(); }, core::HandlerKey{this, "HandleAppFocus"});
  pause_subscription_ =
      life_cycle_listener_->AddAppPaused([this] { HandleAppPause(); }, core::HandlerKey{this, "HandleAppPause"});
  end_subscription_ =
      life_cycle_listener_->AddAppEnded([this] { HandleAppEnd(); }, core::HandlerKey{this, "HandleAppEnd"});
}

AuthSessionStorage::AuthSessionStorage(std::shared_ptr<ITimeProvider> time_provider)
    : time_provider_(std::move(time_provider)),
      session_pause_(core::DateTime::MaxValue(core::DateTimeKind::Utc), false) {
  if (!time_provider_) throw core::ArgumentNullException::ForParameter("timeProvider");
  RefreshSessionId();
}

AuthSessionStorage::~AuthSessionStorage() { LeaveListener(); }

void AuthSessionStorage::LeaveListener() {
  if (!life_cycle_listener_) return;
  life_cycle_listener_->RemoveAppFocused(focus_subscription_);
  life_cycle_listener_->RemoveAppPaused(pause_subscription_);
  life_cycle_listener_->RemoveAppEnded(end_subscription_);
  life_cycle_listener_.reset();
}

void AuthSessionStorage::Dispose() {
  LeaveListener();
  session_resumed_.Clear();
  session_started_.Clear();
  before_session_pause_.Clear();
  before_session_end_.Clear();
  Clear();
  auto& slot = DefaultSlot();
  if (slot.get() == this) {
    // The slot may own the last reference: the store goes when `unpublished`
    // does, after its last use here.
    const auto unpublished = std::move(slot);
    slot = nullptr;
  }
}

IAuthSessionStorage& AuthSessionStorage::DefaultInstance() {
  auto& slot = DefaultSlot();
  if (!slot) {
    throw Log::Fatal(core::InvalidOperationException(kNotSetYet));
  }
  return *slot;
}

std::shared_ptr<IAuthSessionStorage> AuthSessionStorage::DefaultInstancePtr() {
  DefaultInstance();
  return DefaultSlot();
}

void AuthSessionStorage::SetDefaultInstance(std::shared_ptr<IAuthSessionStorage> instance) {
  DefaultSlot() = std::move(instance);
}

void AuthSessionStorage::RefreshSessionId() {
  session_id_ = next_session_id_;
  next_session_id_ = IdGenerator::GenerateSortableId();
  Log::Verbose("Refreshed SessionId, SessionId: " + session_id_ + ", NextSessionId: " + next_session_id_);
}

TimeInfo AuthSessionStorage::SessionStartTimeInfo() {
  session_start_ = ToServerTimeInfo(session_start_, *time_provider_);
  return session_start_;
}

TimeInfo AuthSessionStorage::SessionPauseTimeInfo() {
  session_pause_ = ToServerTimeInfo(session_pause_, *time_provider_);
  return session_pause_;
}

std::int64_t AuthSessionStorage::SessionElapsedMilliSeconds() {
  if (!active_) return 0;
  const TimeInfo start = SessionStartTimeInfo();
  return (time_provider_->UtcNow() - start.Utc).WholeMilliseconds();
}

void AuthSessionStorage::StartSession() {
  session_scope_.clear();
  RefreshSessionId();
  session_start_ = TimeInfo(time_provider_->UtcNow(), time_provider_->IsServerTime());
  active_ = true;
  Log::Info("New Session Started!");
  Log::Debug(core::Format("{0}: {1}, {2}: {3}", "SessionId", session_id_, "SessionStartTimeInfo",
                                  SessionStartTimeInfo().ToString()));
  session_started_();
}

void AuthSessionStorage::PauseSession() {
  if (!active_) {
    Log::Verbose("Session is not active. Skipping pause.");
    return;
  }
  before_session_pause_();
  session_pause_ = TimeInfo(time_provider_->UtcNow(), time_provider_->IsServerTime());
  Log::Info("Session Paused!");
  Log::Debug(core::Format("{0}: {1}, {2}: {3}, {4}: {5}", "SessionId", session_id_, "SessionStartTimeInfo",
                          SessionStartTimeInfo().ToString(), "SessionPauseTimeInfo",
                          SessionPauseTimeInfo().ToString()));
}

void AuthSessionStorage::ResumeSession() {
  if (!active_) {
    Log::Verbose("Session is not active. Skipping resume.");
    return;
  }
  Log::Info("Session Resumed!");
  Log::Debug(core::Format("{0}: {1}, {2}: {3}", "SessionId", session_id_, "SessionStartTimeInfo",
                          SessionStartTimeInfo().ToString()));
  session_resumed_();
}

void AuthSessionStorage::HandleAppFocus() {
  if (!active_) {
    Log::Verbose("Session is not active. Skipping focus.");
    return;
  }
  const core::DateTime now = time_provider_->UtcNow();
  const TimeInfo paused_at = SessionPauseTimeInfo();
  // Never paused, the pause still reads as the largest date-time: no time away.
  core::TimeSpan away = now - paused_at.Utc;
  if (away < core::TimeSpan::Zero()) away = core::TimeSpan::Zero();
  Log::Verbose(core::Format("{0}: {1}, {2}: {3}, {4}: {5}", "SessionId", session_id_, "SessionStartTimeInfo",
                            SessionStartTimeInfo().ToString(), "sessionPauseElapsedTime", away.ToString()));
  if (away >= kNewSessionAfter) {
    StartSession();
  } else {
    ResumeSession();
  }
}

void AuthSessionStorage::HandleAppPause() { PauseSession(); }

void AuthSessionStorage::HandleAppEnd() { EndSession(); }

void AuthSessionStorage::EndSession() {
  if (!active_) {
    Log::Verbose("Session is not active. Skipping end.");
    return;
  }
  Log::Info("Before Session End!");
  Log::Debug(core::Format("{0}: {1}, {2}: {3}, {4}: {5}", "SessionId", session_id_, "SessionStartTimeInfo",
                                  SessionStartTimeInfo().ToString(), "SessionElapsedMilliSeconds",
                                  SessionElapsedMilliSeconds()));
  before_session_end_();
  active_ = false;
  Log::Info("Session Ended!");
}

void AuthSessionStorage::SetValue(std::string_view key, std::any value, DataScope scope) {
  switch (scope) {
    case DataScope::Application:
      app_scope_.insert_or_assign(std::string(key), std::move(value));
      return;
    case DataScope::Session:
      session_scope_.insert_or_assign(std::string(key), std::move(value));
      return;
  }
  throw Log::Fatal(
      core::ArgumentOutOfRangeException("Specified argument was out of the range of valid values. (Parameter 'scope')"));
}

const std::any* AuthSessionStorage::FindValue(std::string_view key, const std::type_info& type) const {
  if (const auto* found = FindTyped(session_scope_, key, type)) return found;
  return FindTyped(app_scope_, key, type);
}

void AuthSessionStorage::Remove(std::string_view key) {
  if (auto it = app_scope_.find(key); it != app_scope_.end()) app_scope_.erase(it);
  if (auto it = session_scope_.find(key); it != session_scope_.end()) session_scope_.erase(it);
}

void AuthSessionStorage::Clear() {
  app_scope_.clear();
  session_scope_.clear();
}

TimeInfo AuthSessionStorage::ToServerTimeInfo(const TimeInfo& info, ITimeProvider& provider) {
  if (info.IsServerTime || !provider.IsServerTime()) return info;
  try {
    const core::TimeSpan offset = provider.DeviceUtcNow() - provider.UtcNow();
    TimeInfo server(info.Utc - offset, true);
    Log::Verbose(core::Format("TimeInfo is not server time. Syncing. timeInfo: {0}, serverTimeOffset: {1}, "
                                      "serverTimeInfo: {2}",
                                      info.ToString(), offset.ToString(), server.ToString()));
    return server;
  } catch (const std::exception& e) {
    Log::Verbose(std::string("Filed to sync timeInfo to server time. exception: ") + e.what());
    return info;
  }
}

}  // namespace bc::auth

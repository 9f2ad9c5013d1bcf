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

core::StaticReset reset_default{"AuthSessionStorage.DefaultInstance", [] { DefaultSlot().reset(); },
                                core::MovesState(DefaultSlot)};

const std::any* FindTyped(const std::map<std::string, std::any, std::less<>>& scope, std::string_view key,
                          const std::type_info& type) {
  auto it = scope.find(key);
  if (it == scope.end() || it->second.type() != type) return nullptr;
  return &it->second;
}

}  // namespace

AuthSessionStorage::AuthSessionStorage(std::shared_ptr<ITimeProvider> time_provider)
    : time_provider_(std::move(time_provider)) {
  if (!time_provider_) throw core::ArgumentNullException::ForParameter("timeProvider");
  RefreshSessionId();
}

AuthSessionStorage::~AuthSessionStorage() = default;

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

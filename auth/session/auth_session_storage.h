#pragma once

#include <map>
#include <memory>
#include <string>

#include "auth/session/auth_session_storage_interface.h"
#include "auth/session/time_provider.h"

namespace bc::auth {

// The process-wide app session store. Main thread only.
class AuthSessionStorage : public IAuthSessionStorage {
 public:
  explicit AuthSessionStorage(std::shared_ptr<ITimeProvider> time_provider);
  ~AuthSessionStorage() override;

  // The published store; reading it before start-up published one writes a
  // Fatal line and raises InvalidOperationException.
  static IAuthSessionStorage& DefaultInstance();
  static std::shared_ptr<IAuthSessionStorage> DefaultInstancePtr();
  static void SetDefaultInstance(std::shared_ptr<IAuthSessionStorage> instance);

  core::HandlerId AddSessionStarted(Handler handler) override { return session_started_.Add(std::move(handler)); }
  bool RemoveSessionStarted(core::HandlerId id) override { return session_started_.Remove(id); }
  core::HandlerId AddBeforeSessionEnd(Handler handler) override {
    return before_session_end_.Add(std::move(handler));
  }
  bool RemoveBeforeSessionEnd(core::HandlerId id) override { return before_session_end_.Remove(id); }

  std::string SessionId() const override { return session_id_; }
  std::string NextSessionId() const override { return next_session_id_; }
  bool IsSessionActive() const override { return active_; }
  core::DateTimeOffset SessionStartedAt() override { return SessionStartTimeInfo().UtcDateTimeOffset; }
  TimeInfo SessionStartTimeInfo() override;
  std::int64_t SessionElapsedMilliSeconds() override;

  void StartSession() override;
  void EndSession() override;

  void SetValue(std::string_view key, std::any value, DataScope scope) override;
  const std::any* FindValue(std::string_view key, const std::type_info& type) const override;
  void Remove(std::string_view key) override;
  void Clear() override;

  // A time recorded before server time was known, moved onto the server
  // clock once the provider has it; otherwise the time unchanged.
  static TimeInfo ToServerTimeInfo(const TimeInfo& info, ITimeProvider& provider);

 private:
  void RefreshSessionId();

  std::shared_ptr<ITimeProvider> time_provider_;
  std::map<std::string, std::any, std::less<>> app_scope_;
  std::map<std::string, std::any, std::less<>> session_scope_;
  core::Event<> session_started_;
  core::Event<> before_session_end_;
  std::string next_session_id_;
  std::string session_id_;
  bool active_ = false;
  TimeInfo session_start_;
};

}  // namespace bc::auth

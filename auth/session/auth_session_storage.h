#pragma once

#include <map>
#include <memory>
#include <string>

#include "auth/session/auth_session_storage_interface.h"
#include "auth/session/life_cycle_listener_interface.h"
#include "auth/session/time_provider.h"

namespace bc::auth {

// The process-wide app session store. Main thread only.
class AuthSessionStorage : public IAuthSessionStorage {
 public:
  // The store follows the app to the background and back through `life_cycle_listener`.
  AuthSessionStorage(std::shared_ptr<ITimeProvider> time_provider,
                     std::shared_ptr<ILifeCycleListener> life_cycle_listener);
  // A store that no life-cycle listener drives: its sessions only start and end when told.
  explicit AuthSessionStorage(std::shared_ptr<ITimeProvider> time_provider);
  // Leaves the listener, whose handlers would otherwise outlive the store.
  ~AuthSessionStorage() override;
  AuthSessionStorage(const AuthSessionStorage&) = delete;
  AuthSessionStorage& operator=(const AuthSessionStorage&) = delete;

  // The published store; reading it before start-up published one writes a
  // Fatal line and raises InvalidOperationException.
  static IAuthSessionStorage& DefaultInstance();
  static std::shared_ptr<IAuthSessionStorage> DefaultInstancePtr();
  static void SetDefaultInstance(std::shared_ptr<IAuthSessionStorage> instance);

  core::HandlerId AddSessionStarted(Handler handler, core::HandlerKey key = {}) override {
    return session_started_.Add(std::move(handler), key);
  }
  bool RemoveSessionStarted(core::HandlerId id) override { return session_started_.Remove(id); }
  bool RemoveSessionStarted(const core::HandlerKey& key) override { return session_started_.Remove(key); }
  core::HandlerId AddSessionResumed(Handler handler, core::HandlerKey key = {}) override {
    return session_resumed_.Add(std::move(handler), key);
  }
  bool RemoveSessionResumed(core::HandlerId id) override { return session_resumed_.Remove(id); }
  bool RemoveSessionResumed(const core::HandlerKey& key) override { return session_resumed_.Remove(key); }
  core::HandlerId AddBeforeSessionPause(Handler handler, core::HandlerKey key = {}) override {
    return before_session_pause_.Add(std::move(handler), key);
  }
  bool RemoveBeforeSessionPause(core::HandlerId id) override { return before_session_pause_.Remove(id); }
  bool RemoveBeforeSessionPause(const core::HandlerKey& key) override { return before_session_pause_.Remove(key); }
  core::HandlerId AddBeforeSessionEnd(Handler handler, core::HandlerKey key = {}) override {
    return before_session_end_.Add(std::move(handler), key);
  }
  bool RemoveBeforeSessionEnd(core::HandlerId id) override { return before_session_end_.Remove(id); }
  bool RemoveBeforeSessionEnd(const core::HandlerKey& key) override { return before_session_end_.Remove(key); }

  std::string SessionId() const override { return session_id_; }
  std::string NextSessionId() const override { return next_session_id_; }
  bool IsSessionActive() const override { return active_; }
  core::DateTimeOffset SessionStartedAt() override { return SessionStartTimeInfo().UtcDateTimeOffset; }
  TimeInfo SessionStartTimeInfo() override;
  // When the current session was last paused; the largest date-time until then.
  TimeInfo SessionPauseTimeInfo();
  std::int64_t SessionElapsedMilliSeconds() override;

  void StartSession() override;
  void EndSession() override;
  // The app went to the background: the session stays active, its pause is stamped.
  void PauseSession();
  void ResumeSession();

  // The listener's three events.
  void HandleAppFocus();
  void HandleAppPause();
  void HandleAppEnd();

  void SetValue(std::string_view key, std::any value, DataScope scope) override;
  const std::any* FindValue(std::string_view key, const std::type_info& type) const override;
  void Remove(std::string_view key) override;
  void Clear() override;

  // Leaves the listener, drops every session handler, empties both scopes
  // and unpublishes the store when it is the published one.
  void Dispose();

  // A time recorded before server time was known, moved onto the server
  // clock once the provider has it; otherwise the time unchanged.
  static TimeInfo ToServerTimeInfo(const TimeInfo& info, ITimeProvider& provider);

 private:
  void RefreshSessionId();
  void LeaveListener();

  std::shared_ptr<ITimeProvider> time_provider_;
  std::shared_ptr<ILifeCycleListener> life_cycle_listener_;
  std::map<std::string, std::any, std::less<>> app_scope_;
  std::map<std::string, std::any, std::less<>> session_scope_;
  core::Event<> session_resumed_;
  core::Event<> session_started_;
  core::Event<> before_session_pause_;
  core::Event<> before_session_end_;
  std::string next_session_id_;
  std::string session_id_;
  bool active_ = false;
  TimeInfo session_start_;
  TimeInfo session_pause_;
  core::HandlerId focus_subscription_ = 0;
  core::HandlerId pause_subscription_ = 0;
  core::HandlerId end_subscription_ = 0;
};

}  // namespace bc::auth

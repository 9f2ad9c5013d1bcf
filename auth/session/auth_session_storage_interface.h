#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "auth/session/time_info.h"
#include "platform/core/event.h"

namespace bc::auth {

enum class DataScope { Session = 0, Application = 1 };

namespace DataKeyConst {
inline constexpr std::string_view AccountId = "AccountId";
inline constexpr std::string_view Nickname = "Nickname";
}  // namespace DataKeyConst

// The app session store: ids, start time and two key-value scopes.
class IAuthSessionStorage {
 public:
  using Handler = std::function<void()>;
  virtual ~IAuthSessionStorage() = default;

  // Adding a handler under the key of one already added replaces that one:
  // the handler runs once per raise, at the end of the order. A handler
  // added without a key is always a subscription of its own. A re-add
  // hands out a new id and voids the old one; removal by key needs neither.
  virtual core::HandlerId AddSessionStarted(Handler handler, core::HandlerKey key = {}) = 0;
  virtual bool RemoveSessionStarted(core::HandlerId id) = 0;
  virtual bool RemoveSessionStarted(const core::HandlerKey& key) = 0;
  virtual core::HandlerId AddSessionResumed(Handler handler, core::HandlerKey key = {}) = 0;
  virtual bool RemoveSessionResumed(core::HandlerId id) = 0;
  virtual bool RemoveSessionResumed(const core::HandlerKey& key) = 0;
  virtual core::HandlerId AddBeforeSessionPause(Handler handler, core::HandlerKey key = {}) = 0;
  virtual bool RemoveBeforeSessionPause(core::HandlerId id) = 0;
  virtual bool RemoveBeforeSessionPause(const core::HandlerKey& key) = 0;
  virtual core::HandlerId AddBeforeSessionEnd(Handler handler, core::HandlerKey key = {}) = 0;
  virtual bool RemoveBeforeSessionEnd(core::HandlerId id) = 0;
  virtual bool RemoveBeforeSessionEnd(const core::HandlerKey& key) = 0;

  virtual std::string SessionId() const = 0;
  virtual std::string NextSessionId() const = 0;
  virtual bool IsSessionActive() const = 0;
  virtual core::DateTimeOffset SessionStartedAt() = 0;
  virtual TimeInfo SessionStartTimeInfo() = 0;
  virtual std::int64_t SessionElapsedMilliSeconds() = 0;

  virtual void StartSession() = 0;
  virtual void EndSession() = 0;

  virtual void SetValue(std::string_view key, std::any value, DataScope scope) = 0;
  // The value under `key` whose type is `type`: the session scope's first,
  // then the application scope's; nullptr when neither holds one.
  virtual const std::any* FindValue(std::string_view key, const std::type_info& type) const = 0;
  virtual void Remove(std::string_view key) = 0;
  virtual void Clear() = 0;

  template <typename T>
  void Set(std::string_view key, T value, DataScope scope) {
    SetValue(key, std::any(std::move(value)), scope);
  }

  // True with the value only when one stored under the key is a T.
  template <typename T>
  bool TryGet(std::string_view key, T& value) const {
    if (const std::any* found = FindValue(key, typeid(T))) {
      value = std::any_cast<const T&>(*found);
      return true;
    }
    value = T{};
    return false;
  }
};

}  // namespace bc::auth

#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/date_time.h"

namespace bc::support::http {

// What the HTTP headers read of the app session. The session store lives
// above this package, so start-up installs a source that reads it; a source
// may raise, and the call that asked then fails unsent.
class ISessionValues {
 public:
  virtual ~ISessionValues() = default;
  // The account id kept for the session; empty when there is none.
  virtual std::string AccountId() = 0;
  virtual std::string SessionId() = 0;
  virtual std::string NextSessionId() = 0;
  virtual core::DateTimeOffset SessionStartedAt() = 0;
  virtual std::int64_t SessionElapsedMilliSeconds() = 0;
};

// A client that has no session: no account, no session ids, the zero start
// time and nothing elapsed.
class NoSessionValues final : public ISessionValues {
 public:
  std::string AccountId() override { return {}; }
  std::string SessionId() override { return {}; }
  std::string NextSessionId() override { return {}; }
  core::DateTimeOffset SessionStartedAt() override { return {}; }
  std::int64_t SessionElapsedMilliSeconds() override { return 0; }
};

// The source in use: NoSessionValues until one is installed.
class SessionValues {
 public:
  static std::shared_ptr<ISessionValues> Get();
  // None restores NoSessionValues.
  static void Set(std::shared_ptr<ISessionValues> source);
};

}  // namespace bc::support::http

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

// Before start-up installs a source every read raises, as the session store
// does before it is published: a header that needs the session is never sent
// with made-up values.
class UninstalledSessionValues final : public ISessionValues {
 public:
  std::string AccountId() override;
  std::string SessionId() override;
  std::string NextSessionId() override;
  core::DateTimeOffset SessionStartedAt() override;
  std::int64_t SessionElapsedMilliSeconds() override;
};

// The source in use: UninstalledSessionValues until one is installed.
class SessionValues {
 public:
  static std::shared_ptr<ISessionValues> Get();
  // None restores UninstalledSessionValues.
  static void Set(std::shared_ptr<ISessionValues> source);
};

}  // namespace bc::support::http

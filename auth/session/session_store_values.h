#pragma once

#include <cstdint>
#include <string>

#include "support/http/session_values.h"

namespace bc::auth {

// The session figures the client packages' HTTP headers carry, read from the
// published session store at every call. Before start-up publishes a store,
// each read raises the store's start-up error, so such a call fails unsent.
class SessionStoreValues final : public support::http::ISessionValues {
 public:
  std::string AccountId() override;
  std::string SessionId() override;
  std::string NextSessionId() override;
  core::DateTimeOffset SessionStartedAt() override;
  std::int64_t SessionElapsedMilliSeconds() override;
};

}  // namespace bc::auth

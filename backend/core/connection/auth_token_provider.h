#pragma once

#include <string>

#include "platform/async/cancellation_token.h"
#include "platform/async/task.h"

namespace bc::backend {

// The outcome of a token reissue made for a reconnect.
struct ReconnectReissue {
  bool Success = false;
  // The new id token; empty unless Success.
  std::string IdToken;
};

// What the connection needs of the sign-in side: whose account it logs in
// again, and fresh tokens when the cached id token is refused. The services
// layer adapts the auth agent to it; the connection never sees the agent.
class IAuthTokenProvider {
 public:
  virtual ~IAuthTokenProvider() = default;

  // The account id of the stored tokens; empty when none are stored.
  virtual std::string AccountId() const = 0;

  // Reissues the stored tokens (same session, at least 5 minutes left).
  // Completes with Success false on any failure; a cancelled token ends it
  // with Success false too.
  virtual async::Task<ReconnectReissue> ReissueForReconnectAsync(async::CancellationToken token) = 0;
};

}  // namespace bc::backend

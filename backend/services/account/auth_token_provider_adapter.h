#pragma once

#include <memory>
#include <string>

#include "auth/agent/auth_agent.h"
#include "backend/core/connection/auth_token_provider.h"

namespace bc::backend {

// The connection's view of the auth agent for reconnects: the stored
// account id, and a reissue in the same session when the id token is
// refused.
class AuthTokenProviderAdapter final : public IAuthTokenProvider {
 public:
  explicit AuthTokenProviderAdapter(std::shared_ptr<auth::AuthAgent> agent);

  std::string AccountId() const override;
  async::Task<ReconnectReissue> ReissueForReconnectAsync(async::CancellationToken token) override;

 private:
  std::shared_ptr<auth::AuthAgent> agent_;
};

}  // namespace bc::backend

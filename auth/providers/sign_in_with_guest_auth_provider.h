#pragma once

#include <memory>
#include <string>

#include "auth/providers/auth_provider.h"

namespace bc::auth {

// The guest sign-in involves no platform: the auth server knows the player by
// the device id alone, so there is nothing to ask and nothing to sign out of.
class SignInWithGuestAuthProvider : public IAuthProvider {
 public:
  std::string PlatformType() const override;
  // Already completed: success with empty user id and credentials.
  async::Task<PlatformAuthenticateResult> AuthenticateAsync(std::shared_ptr<IAuthExtraData> extraData,
                                                            async::CancellationToken ct) override;
  // Already completed with true.
  async::Task<bool> TryRevokeAuthenticateAsync(async::CancellationToken ct) override;
};

}  // namespace bc::auth

#pragma once

#include <memory>
#include <string>

#include "auth/providers/auth_provider.h"

namespace bc::auth {

// The Google provider for the running platform, chosen once at construction;
// every call goes to it unchanged.
class SignInWithGoogleAuthProvider : public IAuthProvider {
 public:
  // A provider that cannot be built (no free receiver port) fails this too.
  SignInWithGoogleAuthProvider();

  std::string PlatformType() const override;
  async::Task<PlatformAuthenticateResult> AuthenticateAsync(std::shared_ptr<IAuthExtraData> extraData,
                                                            async::CancellationToken ct) override;
  async::Task<bool> TryRevokeAuthenticateAsync(async::CancellationToken ct) override;

  const IAuthProvider& Chosen() const { return *_platformAuthProvider; }

 private:
  std::shared_ptr<IAuthProvider> _platformAuthProvider;
};

}  // namespace bc::auth

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "auth/providers/auth_provider.h"

namespace bc::auth {

// The provider of one platform text for the running platform, chosen once at
// construction; every call goes to it unchanged.
class PlatformSignInFront : public IAuthProvider {
 public:
  std::string PlatformType() const override;
  async::Task<PlatformAuthenticateResult> AuthenticateAsync(std::shared_ptr<IAuthExtraData> extraData,
                                                            async::CancellationToken ct) override;
  async::Task<bool> TryRevokeAuthenticateAsync(async::CancellationToken ct) override;

  const IAuthProvider& Chosen() const { return *_platformAuthProvider; }

 protected:
  // A provider that cannot be built (no free receiver port) fails this too.
  explicit PlatformSignInFront(std::string_view platformType);

 private:
  std::string _platformType;
  std::shared_ptr<IAuthProvider> _platformAuthProvider;
};

}  // namespace bc::auth

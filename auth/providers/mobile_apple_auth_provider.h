#pragma once

#include <memory>
#include <string>

#include "auth/providers/auth_provider.h"

namespace bc::auth {

// Apple sign-in on the device through the Apple sign-in package's manager.
class MobileAppleAuthProvider : public IAuthProvider {
 public:
  std::string PlatformType() const override;
  // Every failure, a missing manager included, is a failure record.
  async::Task<PlatformAuthenticateResult> AuthenticateAsync(std::shared_ptr<IAuthExtraData> extraData,
                                                            async::CancellationToken ct) override;
  // The device keeps no sign-in to end: true.
  async::Task<bool> TryRevokeAuthenticateAsync(async::CancellationToken ct) override;
};

}  // namespace bc::auth

#pragma once

#include <memory>
#include <string>

#include "auth/providers/auth_provider.h"

namespace bc::auth {

class BrowserSignIn;
class GoogleSigninSetting;
class VelmoraAuthConfig;

// Google sign-in in the desktop browser: the sign-in page posts the result
// back to the loopback receiver.
class StandaloneGoogleAuthProvider : public IAuthProvider {
 public:
  // Picks the receiver's port now: std::logic_error when the range is full.
  StandaloneGoogleAuthProvider();
  ~StandaloneGoogleAuthProvider() override;

  std::string PlatformType() const override;
  // Every failure, cancellation included, is a failure record.
  async::Task<PlatformAuthenticateResult> AuthenticateAsync(std::shared_ptr<IAuthExtraData> extraData,
                                                            async::CancellationToken ct) override;
  // Nothing to sign out of: true.
  async::Task<bool> TryRevokeAuthenticateAsync(async::CancellationToken ct) override;

  // The page's body as this provider's record; raises on a body it cannot use.
  static PlatformAuthenticateResult MapBody(const std::string& body);

 private:
  std::unique_ptr<BrowserSignIn> _localServer;
  std::shared_ptr<VelmoraAuthConfig> _commonConfig;
  std::shared_ptr<GoogleSigninSetting> _googleConfig;
};

}  // namespace bc::auth

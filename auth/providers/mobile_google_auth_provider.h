#pragma once

#include <memory>
#include <string>

#include "auth/providers/auth_provider.h"

namespace bc::sdk::google_signin {
struct GoogleSignInConfiguration;
}

namespace bc::auth {

class GoogleSigninSetting;

// Google sign-in on the device through the Google sign-in SDK, polled once
// per frame on the main thread.
class MobileGoogleAuthProvider : public IAuthProvider {
 public:
  // Loads GoogleSigninSetting and builds the SDK configuration for its web client id.
  MobileGoogleAuthProvider();

  std::string PlatformType() const override;
  // A blank web client id fails the task (a configuration fault); every
  // other failure is a failure record.
  async::Task<PlatformAuthenticateResult> AuthenticateAsync(std::shared_ptr<IAuthExtraData> extraData,
                                                            async::CancellationToken ct) override;
  // SDK sign-out; an error gives false.
  async::Task<bool> TryRevokeAuthenticateAsync(async::CancellationToken ct) override;

 private:
  async::Task<PlatformAuthenticateResult> SignInAsync(async::CancellationToken ct);

  std::shared_ptr<GoogleSigninSetting> setting_;
  std::shared_ptr<sdk::google_signin::GoogleSignInConfiguration> _configuration;
};

}  // namespace bc::auth

#include "auth/providers/standalone_google_auth_provider.h"

#include "auth/agent/client/velmora_auth_config.h"
#include "auth/providers/browser_sign_in.h"
#include "auth/providers/google_auth_credential_factory.h"
#include "auth/providers/google_signin_setting.h"
#include "auth/providers/standalone_auth_dto.h"
#include "support/log/package_loggers.h"

namespace bc::auth {

StandaloneGoogleAuthProvider::StandaloneGoogleAuthProvider()
    : _localServer(std::make_unique<BrowserSignIn>(std::string(PlatformTypeConst::SignInWithGoogle))),
      _commonConfig(VelmoraAuthConfig::GetOrLoad()),
      _googleConfig(GoogleSigninSetting::GetOrLoad()) {}

StandaloneGoogleAuthProvider::~StandaloneGoogleAuthProvider() = default;

std::string StandaloneGoogleAuthProvider::PlatformType() const {
  return std::string(PlatformTypeConst::SignInWithGoogle);
}

PlatformAuthenticateResult StandaloneGoogleAuthProvider::MapBody(const std::string& body) {
  const auto dto = StandaloneGoogleAuthDto::Parse(body);
  // The page names the platform it signed in with; its text is kept as sent.
  return PlatformAuthenticateResult(dto.platformType, dto.platformUserId,
                                    GoogleAuthCredentialFactory::Create(dto.idToken, dto.audience));
}

async::Task<PlatformAuthenticateResult> StandaloneGoogleAuthProvider::AuthenticateAsync(
    std::shared_ptr<IAuthExtraData> /*extraData*/, async::CancellationToken ct) {
  support::AuthVLog::Debug("Try Google Signin on Editor / Standalone....");
  const std::string clientId = _googleConfig ? _googleConfig->WebClientId() : std::string();
  const std::string redirect = _googleConfig ? _googleConfig->RedirectUriForEditorMode() : std::string();
  return _localServer->AuthenticateAsync(clientId, redirect, &StandaloneGoogleAuthProvider::MapBody, std::move(ct));
}

async::Task<bool> StandaloneGoogleAuthProvider::TryRevokeAuthenticateAsync(async::CancellationToken /*ct*/) {
  support::AuthVLog::Debug("Try Google sign-out on Editor / Standalone....");
  return async::Task<bool>::FromResult(true);
}

}  // namespace bc::auth

#include "auth/providers/standalone_apple_auth_provider.h"

#include "auth/agent/client/velmora_auth_config.h"
#include "auth/apple/apple_signin_setting.h"
#include "auth/providers/apple_auth_credential_factory.h"
#include "auth/providers/browser_sign_in.h"
#include "auth/providers/standalone_auth_dto.h"
#include "support/log/package_loggers.h"

namespace bc::auth {

StandaloneAppleAuthProvider::StandaloneAppleAuthProvider()
    : _localServer(std::make_unique<BrowserSignIn>(std::string(PlatformTypeConst::SignInWithApple))),
      _commonConfig(VelmoraAuthConfig::GetOrLoad()),
      _appleConfig(apple::AppleSigninSetting::GetOrLoad()) {}

StandaloneAppleAuthProvider::~StandaloneAppleAuthProvider() = default;

std::string StandaloneAppleAuthProvider::PlatformType() const { return std::string(PlatformTypeConst::SignInWithApple); }

PlatformAuthenticateResult StandaloneAppleAuthProvider::MapBody(const std::string& body, const std::string& clientId) {
  const auto dto = StandaloneAppleAuthDto::Parse(body);
  const std::string platformType(PlatformTypeConst::SignInWithApple);
  if (dto.type != completeType) return PlatformAuthenticateResult(platformType, "Failed to authenticate");
  return PlatformAuthenticateResult(platformType, dto.value.user,
                                    AppleAuthCredentialFactory::Create(dto.value.id_token, clientId));
}

async::Task<PlatformAuthenticateResult> StandaloneAppleAuthProvider::AuthenticateAsync(
    std::shared_ptr<IAuthExtraData> /*extraData*/, async::CancellationToken ct) {
  // Used as stored: the Apple services id and redirect are registered verbatim.
  const std::string clientId = _appleConfig ? _appleConfig->ClientId() : std::string();
  const std::string redirect = _appleConfig ? _appleConfig->RedirectUri() : std::string();
  return _localServer->AuthenticateAsync(
      clientId, redirect, [clientId](const std::string& body) { return MapBody(body, clientId); }, std::move(ct));
}

async::Task<bool> StandaloneAppleAuthProvider::TryRevokeAuthenticateAsync(async::CancellationToken /*ct*/) {
  support::AuthVLog::Debug("Try Apple sign-out on Editor / Standalone....");
  return async::Task<bool>::FromResult(true);
}

}  // namespace bc::auth

#include "auth/providers/sign_in_with_apple_auth_provider.h"

#include "auth/providers/platform_auth_create_factory.h"

namespace bc::auth {

SignInWithAppleAuthProvider::SignInWithAppleAuthProvider()
    : _platformAuthProvider(PlatformAuthCreateFactory::Create(PlatformTypeConst::SignInWithApple)) {}

std::string SignInWithAppleAuthProvider::PlatformType() const { return std::string(PlatformTypeConst::SignInWithApple); }

async::Task<PlatformAuthenticateResult> SignInWithAppleAuthProvider::AuthenticateAsync(
    std::shared_ptr<IAuthExtraData> extraData, async::CancellationToken ct) {
  return _platformAuthProvider->AuthenticateAsync(std::move(extraData), std::move(ct));
}

async::Task<bool> SignInWithAppleAuthProvider::TryRevokeAuthenticateAsync(async::CancellationToken ct) {
  return _platformAuthProvider->TryRevokeAuthenticateAsync(std::move(ct));
}

}  // namespace bc::auth

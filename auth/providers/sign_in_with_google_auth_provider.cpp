#include "auth/providers/sign_in_with_google_auth_provider.h"

#include "auth/providers/platform_auth_create_factory.h"

namespace bc::auth {

SignInWithGoogleAuthProvider::SignInWithGoogleAuthProvider()
    : _platformAuthProvider(PlatformAuthCreateFactory::Create(PlatformTypeConst::SignInWithGoogle)) {}

std::string SignInWithGoogleAuthProvider::PlatformType() const { return std::string(PlatformTypeConst::SignInWithGoogle); }

async::Task<PlatformAuthenticateResult> SignInWithGoogleAuthProvider::AuthenticateAsync(
    std::shared_ptr<IAuthExtraData> extraData, async::CancellationToken ct) {
  return _platformAuthProvider->AuthenticateAsync(std::move(extraData), std::move(ct));
}

async::Task<bool> SignInWithGoogleAuthProvider::TryRevokeAuthenticateAsync(async::CancellationToken ct) {
  return _platformAuthProvider->TryRevokeAuthenticateAsync(std::move(ct));
}

}  // namespace bc::auth

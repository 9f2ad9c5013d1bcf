#include "auth/providers/platform_sign_in_front.h"

#include "auth/providers/platform_auth_create_factory.h"

namespace bc::auth {

PlatformSignInFront::PlatformSignInFront(std::string_view platformType)
    : _platformType(platformType), _platformAuthProvider(PlatformAuthCreateFactory::Create(platformType)) {}

std::string PlatformSignInFront::PlatformType() const { return _platformType; }

async::Task<PlatformAuthenticateResult> PlatformSignInFront::AuthenticateAsync(std::shared_ptr<IAuthExtraData> extraData,
                                                                              async::CancellationToken ct) {
  return _platformAuthProvider->AuthenticateAsync(std::move(extraData), std::move(ct));
}

async::Task<bool> PlatformSignInFront::TryRevokeAuthenticateAsync(async::CancellationToken ct) {
  return _platformAuthProvider->TryRevokeAuthenticateAsync(std::move(ct));
}

}  // namespace bc::auth

#include "auth/providers/mobile_apple_auth_provider.h"

#include <exception>

#include "auth/apple/apple_auth_result.h"
#include "auth/apple/velmora_apple_auth_manager.h"
#include "auth/providers/apple_auth_credential_factory.h"

namespace bc::auth {

std::string MobileAppleAuthProvider::PlatformType() const { return std::string(PlatformTypeConst::SignInWithApple); }

async::Task<PlatformAuthenticateResult> MobileAppleAuthProvider::AuthenticateAsync(
    std::shared_ptr<IAuthExtraData> /*extraData*/, async::CancellationToken ct) {
  // One co_return after the awaits: GCC 12 mishandles a coroutine that
  // returns before its first suspension on one path and awaits on another.
  const std::string platformType(PlatformTypeConst::SignInWithApple);
  PlatformAuthenticateResult result;
  try {
    auto signIn = apple::VelmoraAppleAuthManager::Instance().AuthenticateAsync(ct);
    const apple::AppleAuthResult apple = co_await signIn;
    result = apple.Ok() ? PlatformAuthenticateResult(platformType, apple.UserId,
                                                     AppleAuthCredentialFactory::Create(apple.IdToken, apple.Audience))
                        : PlatformAuthenticateResult(platformType, apple.ErrorMessage);
  } catch (const std::exception& e) {
    result = PlatformAuthenticateResult(platformType, e.what());
  }
  co_return result;
}

async::Task<bool> MobileAppleAuthProvider::TryRevokeAuthenticateAsync(async::CancellationToken /*ct*/) {
  return async::Task<bool>::FromResult(true);
}

}  // namespace bc::auth

#include "auth/providers/sign_in_with_guest_auth_provider.h"

namespace bc::auth {

std::string SignInWithGuestAuthProvider::PlatformType() const { return std::string(PlatformTypeConst::SignInWithGuest); }

async::Task<PlatformAuthenticateResult> SignInWithGuestAuthProvider::AuthenticateAsync(
    std::shared_ptr<IAuthExtraData> /*extraData*/, async::CancellationToken /*ct*/) {
  return async::Task<PlatformAuthenticateResult>::FromResult(
      PlatformAuthenticateResult(std::string(PlatformTypeConst::SignInWithGuest), "", ""));
}

async::Task<bool> SignInWithGuestAuthProvider::TryRevokeAuthenticateAsync(async::CancellationToken /*ct*/) {
  return async::Task<bool>::FromResult(true);
}

}  // namespace bc::auth

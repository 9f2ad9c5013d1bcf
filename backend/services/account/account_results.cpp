#include "backend/services/account/account_results.h"

namespace bc::backend {

AuthenticatePlatformResult ToAuthenticatePlatformResult(const auth::PlatformAuthenticateResult& result) {
  return AuthenticatePlatformResult{result.PlatformType, result.PlatformUserId, result.Credentials,
                                    result.ErrorMessage};
}

auth::PlatformAuthenticateResult ToSignedIn(const AuthenticatePlatformResult& result) {
  return auth::PlatformAuthenticateResult(result.PlatformType, result.PlatformUserId, result.Credentials);
}

}  // namespace bc::backend

#include "auth/apple/apple_auth_result.h"

#include <utility>

#include "auth/apple/credential_utils.h"
#include "platform/core/record_text.h"
#include "platform/sdk/signin/apple/apple_signin_sdk.h"

namespace bc::auth::apple {

AppleAuthResult::AppleAuthResult(std::string errorMessage) : ErrorMessage(std::move(errorMessage)) {}

AppleAuthResult::AppleAuthResult(const sdk::apple_signin::IAppleIDCredential& credential)
    : AppleAuthResult(credential.User(), CredentialUtils::ExtractIdToken(credential),
                      CredentialUtils::ExtractAuthorizationCode(credential)) {}

AppleAuthResult::AppleAuthResult(std::string userId, std::string idToken, std::string authorizationCode)
    : UserId(std::move(userId)),
      IdToken(std::move(idToken)),
      Audience(CredentialUtils::ExtractAudience(IdToken)),
      AuthorizationCode(std::move(authorizationCode)) {}

std::string AppleAuthResult::ToString() const {
  // The token and the code sign the player in, and text forms end up in log lines.
  return core::RecordText("AppleAuthResult")
      .Member("UserId", UserId)
      .Member("IdToken", IdToken.empty() ? "" : "***")
      .Member("Audience", Audience)
      .Member("AuthorizationCode", AuthorizationCode.empty() ? "" : "***")
      .Member("ErrorMessage", ErrorMessage)
      .Finish();
}

}  // namespace bc::auth::apple

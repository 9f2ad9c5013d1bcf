/*
 * Checks an Apple token and its audience and turns them into the credentials text. ToJsonString
 * itself checks nothing, so the check happens only in Create.
 */
#include "auth/providers/apple_auth_credential_factory.h"

#include <stdexcept>

#include "auth/providers/credential_json.h"
#include "support/log/string_extensions.h"

namespace bc::auth {

std::string AppleAuthCredentialFactory::Create(const std::string& identifierToken, const std::string& audience) {
  if (support::IsBlank(identifierToken) || support::IsBlank(audience)) {
    throw std::invalid_argument("identifierToken or audience is null or empty.");
  }
  // Fields are filled in declaration order, audience first, the reverse of the parameters.
  return AppleAuthCredentialFactory{audience, identifierToken}.ToJsonString();
}

std::string AppleAuthCredentialFactory::ToJsonString() const {
  return credential_json::Compact({{"aud", aud}, {"idToken", idToken}});
}

}  // namespace bc::auth

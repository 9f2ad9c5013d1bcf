#include "auth/providers/google_auth_credential_factory.h"

#include <stdexcept>

#include "auth/providers/credential_json.h"
#include "support/log/string_extensions.h"

namespace bc::auth {

std::string GoogleAuthCredentialFactory::Create(const std::string& identifierToken, const std::string& webClientId) {
  if (support::IsBlank(identifierToken) || support::IsBlank(webClientId)) {
    throw std::invalid_argument("identifierToken or webClientId is null or empty.");
  }
  return GoogleAuthCredentialFactory{identifierToken, webClientId}.ToJsonString();
}

std::string GoogleAuthCredentialFactory::ToJsonString() const {
  return credential_json::Compact({{"idToken", idToken}, {"aud", aud}});
}

}  // namespace bc::auth

#pragma once

#include <string>

namespace bc::auth {

// The Google credentials the auth server verifies: compact JSON, "idToken"
// then "aud".
struct GoogleAuthCredentialFactory {
  std::string idToken;
  std::string aud;

  // A blank token or client id raises std::invalid_argument
  // "identifierToken or webClientId is null or empty." (never the token).
  static std::string Create(const std::string& identifierToken, const std::string& webClientId);
  std::string ToJsonString() const;
};

}  // namespace bc::auth

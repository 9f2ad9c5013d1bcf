#pragma once

#include <string>

namespace bc::auth {

// The Apple credentials the auth server verifies: compact JSON, "aud" then
// "idToken".
struct AppleAuthCredentialFactory {
  std::string aud;
  std::string idToken;

  // A blank token or audience raises std::invalid_argument
  // "identifierToken or audience is null or empty." (never the token).
  static std::string Create(const std::string& identifierToken, const std::string& audience);
  std::string ToJsonString() const;
};

}  // namespace bc::auth

#pragma once

#include <string>

namespace bc::sdk::apple_signin {
class IAppleIDCredential;
}

namespace bc::auth::apple {

// What an Apple sign-in gave: the identity or an error message.
struct AppleAuthResult {
  std::string UserId;
  std::string IdToken;
  std::string Audience;
  std::string AuthorizationCode;
  std::string ErrorMessage;

  AppleAuthResult() = default;
  // An error.
  explicit AppleAuthResult(std::string errorMessage);
  // From a native Apple-id credential; the audience is read from the token.
  explicit AppleAuthResult(const sdk::apple_signin::IAppleIDCredential& credential);
  // From the web sign-in's fields; the audience is read from the token.
  AppleAuthResult(std::string userId, std::string idToken, std::string authorizationCode);

  bool Ok() const { return !UserId.empty() && !IdToken.empty(); }
  std::string ToString() const;
  friend bool operator==(const AppleAuthResult&, const AppleAuthResult&) = default;
};

}  // namespace bc::auth::apple

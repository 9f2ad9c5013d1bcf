#pragma once

#include <string>

namespace bc::auth {

// What the desktop Google sign-in page posts; a missing member reads as empty.
struct StandaloneGoogleAuthDto {
  std::string platformType;
  std::string platformUserId;
  std::string idToken;
  std::string audience;

  // Raises core::FormatException for a body that is not a JSON object (the
  // message never quotes the body, which holds tokens).
  static StandaloneGoogleAuthDto Parse(const std::string& body);
};

// What the desktop Apple sign-in page posts.
struct StandaloneAppleAuthDto {
  struct Value {
    std::string user;
    std::string id_token;
    std::string code;
  };

  std::string type;
  Value value;
  std::string state;

  // As above; when `type` is "complete" a missing `value` object is refused too.
  static StandaloneAppleAuthDto Parse(const std::string& body);
};

}  // namespace bc::auth

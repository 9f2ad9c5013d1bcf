#pragma once

#include <string>

#include "auth/apple/credential_utils.h"
#include "platform/crypto/base64.h"

namespace bc::auth::apple::testing_support {

// The unpadded Base64url form of `text`, as a JWT carries its segments.
inline std::string Base64Url(const std::string& text) {
  std::string encoded = crypto::Base64Encode(crypto::AsBytes(text));
  while (!encoded.empty() && encoded.back() == '=') encoded.pop_back();
  for (char& c : encoded) {
    if (c == '+') c = '-';
    if (c == '/') c = '_';
  }
  return encoded;
}

// An unsigned token with `payload` as its claims.
inline std::string TokenWithPayload(const std::string& payload) {
  return Base64Url(R"({"alg":"ES256"})") + "." + Base64Url(payload) + ".c2lnbmF0dXJl";
}

}  // namespace bc::auth::apple::testing_support

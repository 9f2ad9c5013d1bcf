#pragma once

#include <string>
#include <string_view>

#include "platform/core/json.h"
#include "platform/crypto/base64.h"

namespace bc::auth::testing_support {

// Base64url without padding, as JWT pieces are written.
inline std::string Base64Url(std::string_view text) {
  std::string encoded = crypto::Base64Encode(crypto::AsBytes(text));
  while (!encoded.empty() && encoded.back() == '=') encoded.pop_back();
  for (char& c : encoded) {
    if (c == '+') c = '-';
    if (c == '/') c = '_';
  }
  return encoded;
}

// An unsigned token carrying `claims` as its payload.
inline std::string UnsignedJwt(const core::Json& claims) {
  return Base64Url(R"({"alg":"none","typ":"JWT"})") + "." + Base64Url(claims.dump()) + ".sig";
}

}  // namespace bc::auth::testing_support

#pragma once

#include <string>

#include "tests/auth/agent/unsigned_jwt.h"

namespace bc::auth::apple::testing_support {

using auth::testing_support::Base64Url;

// An unsigned token with `payload` as its claims.
inline std::string TokenWithPayload(const std::string& payload) {
  return Base64Url(R"({"alg":"ES256"})") + "." + Base64Url(payload) + ".c2lnbmF0dXJl";
}

}  // namespace bc::auth::apple::testing_support

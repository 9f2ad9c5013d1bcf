#pragma once

#include <string>

namespace bc::auth {

// A fresh unguessable value (128 random bits from OpenSSL, URL-safe text)
// that ties a posted sign-in result to the sign-in that asked for it.
std::string GenerateSignInState();

}  // namespace bc::auth

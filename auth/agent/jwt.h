#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/errors.h"

namespace bc::auth {

// A token that is not a readable JWT (an invalid-cast kind of error).
class InvalidJwtFormatException : public core::Exception {
 public:
  using core::Exception::Exception;
  std::string_view TypeName() const noexcept override { return "InvalidJwtFormatException"; }
};

// The claims the client reads from a JWT; a missing claim reads as "" or 0.
struct JwtPayload {
  std::string sub;
  std::int64_t iat = 0;
  std::int64_t exp = 0;

  std::string ToString() const;
  friend bool operator==(const JwtPayload&, const JwtPayload&) = default;
};

// The payload of a three-piece JWT; InvalidJwtFormatException for a blank
// token or another number of pieces, the decoder's or parser's error for an
// unreadable payload.
JwtPayload ExtractJwtPayload(std::string_view token);

// Base64url (padding optional) to UTF-8 text; bytes that are not UTF-8
// become U+FFFD.
std::string DecodeBase64(std::string_view text);

}  // namespace bc::auth

#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "platform/core/date_time.h"
#include "platform/core/json.h"
#include "platform/core/time_span.h"

namespace bc::auth {

// The auth server's token triple. The derived members parse the tokens on
// every read, so a triple replaced in place never answers stale claims.
struct AuthToken {
  std::optional<std::string> accessToken;
  std::optional<std::string> refreshToken;
  std::optional<std::string> idToken;

  // Stands for a token whose expiry is unknown: the largest date-time (UTC).
  static core::DateTime InfiniteTime();

  // Sub claim of the access token; empty when it has none or cannot be read.
  std::string AccountId() const;
  // Neither the access nor the refresh token is absent, empty or blank.
  bool CanReissue() const;
  core::DateTime AccessTokenExpiredAt() const;
  core::DateTime IdTokenExpiredAt() const;
  core::DateTime AccessTokenIssuedAt() const;
  core::DateTime IdTokenIssuedAt() const;
  bool IsAccessTokenExpiringWithin(core::DateTime utcNow, core::TimeSpan span) const;
  bool IsIdTokenExpiringWithin(core::DateTime utcNow, core::TimeSpan span) const;

  std::string ToString() const;
  friend bool operator==(const AuthToken&, const AuthToken&) = default;
};

// {"accessToken","refreshToken","idToken"}; absent texts are written as null
// here (the stored record writes "" itself), read leniently.
void to_json(core::Json& json, const AuthToken& token);
void from_json(const core::Json& json, AuthToken& token);

}  // namespace bc::auth

// Combines the hashes of the three texts in order, so a triple can key an
// unordered container.
template <>
struct std::hash<bc::auth::AuthToken> {
  std::size_t operator()(const bc::auth::AuthToken& token) const noexcept {
    const std::hash<std::optional<std::string>> text;
    std::size_t seed = 0;
    for (const auto* part : {&token.accessToken, &token.refreshToken, &token.idToken}) {
      seed ^= text(*part) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
    }
    return seed;
  }
};

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "auth/agent/auth_token.h"
#include "platform/core/time_span.h"

namespace bc::auth {

struct ReissueAuthTokenOptions {
  // Also makes the request's event-log headers carry the next session id.
  bool UseNextSessionId = false;
  // The triple to reissue from; the default (all absent) means the stored one.
  auth::AuthToken AuthToken;
  // When given (and server time is known), skip while both tokens stay valid this long.
  std::optional<core::TimeSpan> MinRemainingExpiration;

  std::string ToString() const;
  friend bool operator==(const ReissueAuthTokenOptions&, const ReissueAuthTokenOptions&) = default;
};

struct ReissueAuthTokenResult {
  bool Success = false;
  std::int32_t ResultCode = -1;
  std::string AccessToken;
  std::string RefreshToken;
  std::string IdToken;
  // The triple as received, absent members left absent.
  auth::AuthToken AuthToken;

  static ReissueAuthTokenResult CreateFailed(std::int32_t resultCode);

  // Token values are left out: results get logged.
  std::string ToString() const;
  friend bool operator==(const ReissueAuthTokenResult&, const ReissueAuthTokenResult&) = default;
};

}  // namespace bc::auth

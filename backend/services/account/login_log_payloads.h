#pragma once

#include <string>

#include "backend/core/connection/login_option.h"
#include "backend/services/account/account_results.h"
#include "platform/core/json.h"

namespace bc::backend {

// The option as the login's Debug lines show it. The game's callbacks are
// code, not data, and stay out.
core::Json LoginOptionLogJson(const LoginOption& option);

// A platform sign-in as a log line may show it: never its credentials.
struct LoggedPlatformResult {
  std::string PlatformType;
  std::string PlatformUserId;
  std::string ErrorMessage;

  explicit LoggedPlatformResult(const AuthenticatePlatformResult& result)
      : PlatformType(result.PlatformType), PlatformUserId(result.PlatformUserId), ErrorMessage(result.ErrorMessage) {}
};

// The parameters of the login's "LoginAsync" Debug line.
struct LoginAsyncLogPayload {
  const LoginOption& loginOption;
  LoggedPlatformResult platformAuthenticateResult;

  core::Json ToJson() const;
};

// The parameters of the silent login's "LoginSilentlyAsync" Debug line.
struct LoginSilentlyLogPayload {
  const LoginOption& loginOption;

  core::Json ToJson() const;
};

}  // namespace bc::backend

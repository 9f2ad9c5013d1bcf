#pragma once

#include <optional>
#include <string>

#include "backend/core/protocol/account_context.h"
#include "backend/core/protocol/base_response.h"
#include "backend/core/protocol/client_environment.h"
#include "platform/core/json.h"

namespace bc::backend {

// The request of the login route.
struct LoginRequest {
  AccountContext context;
  ClientEnvironment clientEnv;
  // The login options' opaque text, passed on unchanged.
  std::optional<std::string> userData;

  std::string ToString() const;
  friend bool operator==(const LoginRequest&, const LoginRequest&) = default;
};

// The answer of the login route.
struct AccountResult {
  BaseResponse response;
  AccountContext context;

  AccountResult() = default;
  AccountResult(BaseResponse response_, AccountContext context_)
      : response(response_), context(std::move(context_)) {}

  std::string ToString() const;
  friend bool operator==(const AccountResult&, const AccountResult&) = default;
};

void to_json(core::Json& json, const LoginRequest& request);
void from_json(const core::Json& json, LoginRequest& request);
void to_json(core::Json& json, const AccountResult& result);
void from_json(const core::Json& json, AccountResult& result);

}  // namespace bc::backend

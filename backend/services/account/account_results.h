#pragma once

#include <string>
#include <utility>
#include <vector>

#include "auth/agent/auth_agent_records.h"
#include "auth/providers/auth_provider.h"
#include "backend/core/connection/platform_type.h"
#include "backend/core/protocol/nimbrel_error_code.h"
#include "platform/core/enum_names.h"
#include "platform/core/errors.h"

namespace bc::backend {

// Every account operation's result: a code, Success when it is 0.
template <typename T>
struct BaseResultForAccount {
  NimbrelErrorCode ResultCode = NimbrelErrorCode::Success;

  bool Success() const { return ResultCode == NimbrelErrorCode::Success; }

  // A default T carrying `code`; a failure cannot be Success.
  static T CreateFailedResult(NimbrelErrorCode code) {
    if (code == NimbrelErrorCode::Success) {
      throw core::ArgumentException("Failed result code must not be " + core::EnumToString(code));
    }
    T result;
    result.ResultCode = code;
    return result;
  }
};

// A platform sign-in as the account manager hands it on: the proof in
// Credentials, which no log line ever carries.
struct AuthenticatePlatformResult {
  std::string PlatformType;
  std::string PlatformUserId;
  std::string Credentials;
  std::string ErrorMessage;

  friend bool operator==(const AuthenticatePlatformResult&, const AuthenticatePlatformResult&) = default;
};

// The auth agent's sign-in answer as the manager hands it on.
AuthenticatePlatformResult ToAuthenticatePlatformResult(const auth::PlatformAuthenticateResult& result);
// A platform result handed back in (after a link or for a login), as the
// auth agent's successful sign-in.
auth::PlatformAuthenticateResult ToSignedIn(const AuthenticatePlatformResult& result);

struct LoginResult : BaseResultForAccount<LoginResult> {
  std::string AccountId;
  bool IsNewAccount = false;
  backend::AuthenticatePlatformResult AuthenticatePlatformResult;

  LoginResult() = default;
  LoginResult(std::string accountId, bool isNewAccount, backend::AuthenticatePlatformResult platformResult)
      : AccountId(std::move(accountId)), IsNewAccount(isNewAccount), AuthenticatePlatformResult(std::move(platformResult)) {}
};

// Plain records nothing in the client produces.
struct AuthenticateForLoginResult : BaseResultForAccount<AuthenticateForLoginResult> {
  std::string AccountId;
  std::string Credentials;
  backend::AuthenticatePlatformResult AuthenticatePlatformResult;
};
struct AuthenticateForLoginSilentlyResult : BaseResultForAccount<AuthenticateForLoginSilentlyResult> {
  std::string AccountId;
  std::string Credentials;

  AuthenticateForLoginSilentlyResult() = default;
  AuthenticateForLoginSilentlyResult(std::string accountId, std::string credentials)
      : AccountId(std::move(accountId)), Credentials(std::move(credentials)) {}
};

struct LinkPlatformResult : BaseResultForAccount<LinkPlatformResult> {
  backend::AuthenticatePlatformResult AuthenticatePlatformResult;
  auth::DuplicatedAccountInfo DuplicatedAccountInfo;
};

struct TransferPlatformResult : BaseResultForAccount<TransferPlatformResult> {};

struct GetOrFetchLinkedPlatformListResult : BaseResultForAccount<GetOrFetchLinkedPlatformListResult> {
  std::vector<PlatformType> linkedPlatformTypeList;
  auth::PlatformLinkState LinkState = auth::PlatformLinkState::Unknown;
};

// Never produced: unlink and logout answer plain bools.
struct UnlinkPlatformResult : BaseResultForAccount<UnlinkPlatformResult> {};
struct LogoutResult : BaseResultForAccount<LogoutResult> {};

}  // namespace bc::backend

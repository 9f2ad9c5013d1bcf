#include <fmt/format.h>

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "analytics/event_logger_manager.h"
#include "backend/core/protocol/enum_member_value.h"
#include "backend/services/account/account_manager.h"
#include "backend/services/account/login_log_payloads.h"
#include "support/config/velmora_config.h"
#include "support/device_id/velmora_uuid.h"

namespace bc::backend {
namespace {

// What both logins share once the auth server has answered: the client to
// open and log in, the session store the context is read from, and the
// logger the connection logs under. Held by value, so a running login does
// not depend on the manager's members.
struct LoginRoad {
  std::shared_ptr<IBaseClient> client;
  std::shared_ptr<auth::IAuthSessionStorage> sessions;
  std::shared_ptr<ILogger> logger;
};

// The auth agent's sign-in answer as the manager hands it on.
AuthenticatePlatformResult ToAuthenticatePlatformResult(const auth::PlatformAuthenticateResult& result) {
  return AuthenticatePlatformResult{result.PlatformType, result.PlatformUserId, result.Credentials,
                                    result.ErrorMessage};
}

AccountContext MakeAccountContext(auth::IAuthSessionStorage& sessions, std::string accountId, std::string idToken) {
  const std::int64_t startedAt = sessions.SessionStartTimeInfo().UtcDateTimeOffset.ToUnixTimeMilliseconds();
  return AccountContext(std::move(accountId), std::move(idToken), support::VelmoraUUID::GetUniqueId(),
                        sessions.SessionId(), sessions.IsSessionActive(), startedAt);
}

// Opens the connection and logs in as the account; any failure closes the
// client before its code is returned.
async::Task<NimbrelErrorCode> OpenAndLogInAsync(LoginRoad road, LoginOption option, std::string accountId,
                                                std::string idToken) {
  auto opening = road.client->InitializeAsync(road.logger, std::move(option));
  const NimbrelErrorCode opened = co_await opening;
  if (opened != NimbrelErrorCode::Success) {
    auto closing = road.client->CloseAsync();
    co_await closing;
    co_return opened;
  }
  AccountContext context = MakeAccountContext(*road.sessions, std::move(accountId), std::move(idToken));
  auto loggingIn = road.client->LoginAsync(std::move(context));
  const AccountResult login = co_await loggingIn;
  if (login.response.errorCode != 0) {
    auto closing = road.client->CloseAsync();
    co_await closing;
    co_return static_cast<NimbrelErrorCode>(login.response.errorCode);
  }
  co_return NimbrelErrorCode::Success;
}

// The silent login once the stored triple is known to be there.
async::Task<LoginResult> ReissueAndLogInAsync(LoginRoad road, std::shared_ptr<auth::AuthAgent> agent,
                                              LoginOption option, async::CancellationToken ct) {
  constexpr std::int32_t kInvalidToken = 100;
  auto reissuing =
      agent->ReissueAuthTokenAsync(auth::ReissueAuthTokenOptions{true, {}, core::TimeSpan::FromMinutes(5)}, ct);
  const auth::ReissueAuthTokenResult reissued = co_await reissuing;
  if (!reissued.Success) {
    co_return LoginResult::CreateFailedResult(reissued.ResultCode == kInvalidToken
                                                  ? NimbrelErrorCode::FailedAuthTokenReissue
                                                  : NimbrelErrorCode::InternalAuthServerError);
  }
  // The reissue reported the next session as the tokens' own.
  road.sessions->StartSession();
  const std::string accountId = agent->GetAuthToken().AccountId();
  auto loggingIn = OpenAndLogInAsync(road, std::move(option), accountId, reissued.IdToken);
  const NimbrelErrorCode code = co_await loggingIn;
  if (code != NimbrelErrorCode::Success) co_return LoginResult::CreateFailedResult(code);
  co_return LoginResult(accountId, false, {});
}

void SendSignUpEvent() {
  using analytics::LoggerOptions;
  if (!analytics::EventLoggerManager::IsInitialized()) return;
  const LoggerOptions options = support::VelmoraConfig::Env::IsProduction()
                                    ? LoggerOptions::Attribution
                                    : LoggerOptions::Attribution | LoggerOptions::Console;
  analytics::EventLoggerManager::SendGameEvent("af_sign_up", std::nullopt, options);
}

}  // namespace

async::Task<LoginResult> AccountManager::LoginAsync(LoginOption option, async::CancellationToken ct) {
  auto signingIn = authAgent_->AuthenticatePlatformAsync(GetEnumMemberValue(option.targetPlatform), nullptr, ct);
  const auth::PlatformAuthenticateResult signedIn = co_await signingIn;
  // A failed or cancelled sign-in goes on with empty credentials; the auth
  // server's refusal ends the login.
  auto loggingIn = LoginAsync(std::move(option), ToAuthenticatePlatformResult(signedIn), ct);
  co_return co_await loggingIn;
}

async::Task<LoginResult> AccountManager::LoginAsync(LoginOption option, AuthenticatePlatformResult platformResult,
                                                    async::CancellationToken ct) {
  if (logger_->IsEnabled(LogLevel::Debug)) {
    logger_->InternalDebug("LoginAsync", LoginAsyncLogPayload{option, LoggedPlatformResult(platformResult)}.ToJson());
  }
  if (app_ != nullptr) app_->ConfigureLoginOption(option);
  auto authenticating = authAgent_->AuthenticateAsync(
      auth::PlatformAuthenticateResult(platformResult.PlatformType, platformResult.PlatformUserId,
                                       platformResult.Credentials),
      ct);
  const auth::AuthenticateResult authenticated = co_await authenticating;
  if (!authenticated.Success()) {
    logger_->InternalError(fmt::format("Failed to {0} with platform: {1}, resultCode: {2}", "LoginAsync",
                                       platformResult.PlatformType, authenticated.ResultCode));
    co_return LoginResult::CreateFailedResult(NimbrelErrorCode::FailedAuthenticateUserLogin);
  }
  // The auth request reported the next session as the new tokens' own.
  authSessionStorage_->StartSession();
  auto loggingIn = OpenAndLogInAsync(LoginRoad{client_, authSessionStorage_, logger_}, std::move(option),
                                     authenticated.AccountId, authenticated.IdToken);
  const NimbrelErrorCode code = co_await loggingIn;
  if (code != NimbrelErrorCode::Success) co_return LoginResult::CreateFailedResult(code);
  if (authenticated.IsNewAccount) SendSignUpEvent();
  co_return LoginResult(authenticated.AccountId, authenticated.IsNewAccount, std::move(platformResult));
}

async::Task<LoginResult> AccountManager::LoginSilentlyAsync(LoginOption option, async::CancellationToken ct) {
  // Not a coroutine, since the refusal returns before anything is awaited;
  // a failure still reaches the caller through the task, as in a coroutine.
  try {
    if (logger_->IsEnabled(LogLevel::Debug)) {
      logger_->InternalDebug("LoginSilentlyAsync", LoginSilentlyLogPayload{option}.ToJson());
    }
    if (app_ != nullptr) app_->ConfigureLoginOption(option);
    if (!HasLoginHistory()) {
      logger_->InternalError("LoginSilentlyAsync: No login history");
      return async::Task<LoginResult>::FromResult(
          LoginResult::CreateFailedResult(NimbrelErrorCode::NeedAuthentication));
    }
  } catch (...) {
    return async::Task<LoginResult>::FromException(std::current_exception());
  }
  return ReissueAndLogInAsync(LoginRoad{client_, authSessionStorage_, logger_}, authAgent_, std::move(option), ct);
}

}  // namespace bc::backend

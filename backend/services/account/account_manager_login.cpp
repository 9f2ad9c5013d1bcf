#include <fmt/format.h>

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "analytics/event_logger_manager.h"
#include "backend/core/protocol/enum_member_value.h"
#include "backend/services/account/account_manager.h"
#include "backend/services/account/login_log_payloads.h"
#include "platform/core/errors.h"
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
  try {
    analytics::EventLoggerManager::SendGameEvent("af_sign_up", std::nullopt, options);
  } catch (const core::InvalidOperationException&) {
    // A shutdown between the check and the send leaves no client, which is
    // the same as none at all; it must not fail a login that has succeeded
    // with its connection open.
  }
}

// The first two steps of the login with a platform result: the Debug line,
// then the application's version in the option.
void PrepareLogin(ILogger& logger, IAccountManagerHost* app, LoginOption& option,
                  const AuthenticatePlatformResult& platformResult) {
  if (logger.IsEnabled(LogLevel::Debug)) {
    logger.InternalDebug("LoginAsync", LoginAsyncLogPayload{option, LoggedPlatformResult(platformResult)}.ToJson());
  }
  if (app != nullptr) app->ConfigureLoginOption(option);
}

// The login with a platform result once the option is prepared: the auth
// server, the session, then the backend.
async::Task<LoginResult> AuthenticateAndLogInAsync(LoginRoad road, std::shared_ptr<auth::AuthAgent> agent,
                                                   LoginOption option, AuthenticatePlatformResult platformResult,
                                                   async::CancellationToken ct) {
  auto authenticating = agent->AuthenticateAsync(ToSignedIn(platformResult), ct);
  const auth::AuthenticateResult authenticated = co_await authenticating;
  if (!authenticated.Success()) {
    road.logger->InternalError(fmt::format("Failed to {0} with platform: {1}, resultCode: {2}", "LoginAsync",
                                           platformResult.PlatformType, authenticated.ResultCode));
    co_return LoginResult::CreateFailedResult(NimbrelErrorCode::FailedAuthenticateUserLogin);
  }
  // The auth request reported the next session as the new tokens' own.
  road.sessions->StartSession();
  auto loggingIn = OpenAndLogInAsync(road, std::move(option), authenticated.AccountId, authenticated.IdToken);
  const NimbrelErrorCode code = co_await loggingIn;
  if (code != NimbrelErrorCode::Success) co_return LoginResult::CreateFailedResult(code);
  if (authenticated.IsNewAccount) SendSignUpEvent();
  co_return LoginResult(authenticated.AccountId, authenticated.IsNewAccount, std::move(platformResult));
}

// The full login: the platform sign-in, then the login with its result. The
// application outlives the manager, so `app` stays valid across the awaits.
async::Task<LoginResult> SignInAndLogInAsync(LoginRoad road, std::shared_ptr<auth::AuthAgent> agent,
                                             IAccountManagerHost* app, LoginOption option,
                                             async::CancellationToken ct) {
  auto signingIn = agent->AuthenticatePlatformAsync(GetEnumMemberValue(option.targetPlatform), nullptr, ct);
  const auth::PlatformAuthenticateResult signedIn = co_await signingIn;
  // A failed or cancelled sign-in goes on with empty credentials; the auth
  // server's refusal ends the login.
  AuthenticatePlatformResult platformResult = ToAuthenticatePlatformResult(signedIn);
  PrepareLogin(*road.logger, app, option, platformResult);
  auto loggingIn = AuthenticateAndLogInAsync(std::move(road), std::move(agent), std::move(option),
                                             std::move(platformResult), ct);
  co_return co_await loggingIn;
}

}  // namespace

// Neither login is a coroutine of the manager: what runs after an await
// holds its own copies, so the application may drop the manager meanwhile.
async::Task<LoginResult> AccountManager::LoginAsync(LoginOption option, async::CancellationToken ct) {
  return SignInAndLogInAsync(LoginRoad{client_, authSessionStorage_, logger_}, authAgent_, app_, std::move(option),
                             std::move(ct));
}

async::Task<LoginResult> AccountManager::LoginAsync(LoginOption option, AuthenticatePlatformResult platformResult,
                                                    async::CancellationToken ct) {
  // A failure before the login starts still reaches the caller through the task.
  try {
    PrepareLogin(*logger_, app_, option, platformResult);
  } catch (...) {
    return async::Task<LoginResult>::FromException(std::current_exception());
  }
  return AuthenticateAndLogInAsync(LoginRoad{client_, authSessionStorage_, logger_}, authAgent_, std::move(option),
                                   std::move(platformResult), std::move(ct));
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

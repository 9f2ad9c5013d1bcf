#include <fmt/format.h>

#include "auth/agent/auth_agent.h"
#include "auth/agent/auth_agent_outcome.h"
#include "auth/agent/auth_locks.h"
#include "auth/agent/result_code.h"
#include "auth/agent/utils/semaphore_scope.h"
#include "auth/agent/utils/task_extensions.h"
#include "support/log/package_loggers.h"
#include "support/log/string_extensions.h"

namespace bc::auth {

using Log = support::AuthVLog;

async::Task<PlatformAuthenticateResult> AuthAgent::AuthenticatePlatformAsync(std::string platformType,
                                                                             std::shared_ptr<IAuthExtraData> extraData,
                                                                             async::CancellationToken ct) {
  auto registry = GetAuthProviderRegistry();
  auto signingIn = registry->AuthenticateAsync(platformType, std::move(extraData), ct);
  PlatformAuthenticateResult result = co_await signingIn;
  Log::Debug(fmt::format("Success: {}, PlatformType: {}", result.Success ? "True" : "False", result.PlatformType));
  co_return result;
}

async::Task<AuthenticateResult> AuthAgent::AuthenticateAsync(PlatformAuthenticateResult platformResult,
                                                             async::CancellationToken ct) {
  auto waiting = SemaphoreScope::WaitAsync(AuthLocks::Operation(), 0);
  auto scope = co_await waiting;
  if (!scope) co_return AuthenticateResult{Code(EResultCode::AlreadyInAnotherProgress), "", "", false};
  if (!platformResult.Success) co_return AuthenticateResult{Code(EResultCode::InvalidPlatformCredentials), "", "", false};

  AuthenticateInputDto input{platformResult.Credentials, platformResult.PlatformType, Uuid(), game_id_};
  auto sending = auth_client_->AuthenticateAsync(std::move(input), ct);
  const AuthenticateOutputDto output = co_await sending;
  const AuthenticatePayload payload = output.result.value_or(AuthenticatePayload{});
  const std::string accountId = payload.accountId.value_or("");
  const AuthToken received{payload.accessToken, payload.refreshToken, payload.idToken};
  // A success without an account or a reissuable triple would replace the
  // signed-in state with an empty one; it fails and leaves that state alone.
  if (output.resultCode == 0 && (support::IsBlank(accountId) || !received.CanReissue())) {
    Log::Warning("The authenticate answer carried no account id or no usable token triple.");
    detail::LogOutcome(Code(EResultCode::Fatal));
    co_return AuthenticateResult{Code(EResultCode::Fatal), "", "", false};
  }
  detail::LogOutcome(output.resultCode);
  if (output.resultCode != 0) co_return AuthenticateResult{output.resultCode, "", "", false};

  Log::Verbose("accountId: " + accountId);
  session_storage_->Set(DataKeyConst::AccountId, accountId, DataScope::Application);
  auto saving = token_storage_->SaveAsync(received);
  co_await saving;
  TaskExtensions::Forget(ScheduleAutoReissueAuthToken());
  co_return AuthenticateResult{0, accountId, payload.idToken.value_or(""), payload.isNewAccount};
}

}  // namespace bc::auth

#include <fmt/format.h>

#include "auth/agent/auth_agent.h"
#include "auth/agent/auth_agent_outcome.h"
#include "auth/agent/auth_locks.h"
#include "auth/agent/result_code.h"
#include "auth/agent/utils/semaphore_scope.h"
#include "support/log/package_loggers.h"

namespace bc::auth {

using Log = support::AuthVLog;

async::Task<LinkPlatformResult> AuthAgent::LinkPlatformAsync(std::string accountId,
                                                             PlatformAuthenticateResult platformResult,
                                                             std::optional<LinkPlatformOptions> options,
                                                             async::CancellationToken ct) {
  const LinkPlatformOptions linkOptions = options.value_or(LinkPlatformOptions{});
  auto waiting = SemaphoreScope::WaitAsync(AuthLocks::Operation(), 0);
  auto scope = co_await waiting;
  if (!scope) co_return LinkPlatformResult{false, Code(EResultCode::AlreadyInAnotherProgress), {}};
  if (!platformResult.Success) co_return LinkPlatformResult{false, Code(EResultCode::InvalidPlatformCredentials), {}};

  AddPlatformInputDto input{accountId, platformResult.Credentials, platformResult.PlatformType, game_id_};
  auto sending = auth_client_->AddPlatformAsync(std::move(input), ct);
  const AddPlatformOutputDto output = co_await sending;
  if (output.resultCode != 0 && linkOptions.EnableLogoutPlatformsOnLinkFailure) {
    // The player signed in to the platform only for this link: undo that.
    Log::Verbose("failed to link account. try logout for " + platformResult.PlatformType);
    auto loggingOut = LogoutPlatformAsync(platformResult.PlatformType, ct);
    const bool loggedOut = co_await loggingOut;
    Log::Verbose(fmt::format("{0} logout Success: {1}", platformResult.PlatformType, loggedOut ? "True" : "False"));
  }
  detail::LogOutcome(output.resultCode);

  DuplicatedAccountInfo duplicated;
  if (output.result) {
    duplicated.AccountId = output.result->accountId.value_or("");
    duplicated.LinkedAt = output.result->linkedAt;
  }
  co_return LinkPlatformResult{output.resultCode == 0, output.resultCode, std::move(duplicated)};
}

async::Task<PlatformTransferResult> AuthAgent::TransferPlatformAsync(std::string accountId,
                                                                     PlatformAuthenticateResult platformResult,
                                                                     async::CancellationToken ct) {
  auto waiting = SemaphoreScope::WaitAsync(AuthLocks::Operation(), 0);
  auto scope = co_await waiting;
  if (!scope) co_return PlatformTransferResult{false, Code(EResultCode::AlreadyInAnotherProgress)};
  if (!platformResult.Success) co_return PlatformTransferResult{false, Code(EResultCode::InvalidPlatformCredentials)};

  OverwritePlatformInputDto input{accountId, platformResult.Credentials, platformResult.PlatformType, game_id_};
  auto sending = auth_client_->OverwritePlatformAsync(std::move(input), ct);
  const OverwritePlatformOutputDto output = co_await sending;
  detail::LogOutcome(output.resultCode);
  co_return PlatformTransferResult{output.resultCode == 0, output.resultCode};
}

async::Task<UnlinkPlatformResult> AuthAgent::UnlinkPlatformAsync(std::string platformType, std::string accountId,
                                                                 async::CancellationToken ct) {
  auto waiting = SemaphoreScope::WaitAsync(AuthLocks::Operation(), 0);
  auto scope = co_await waiting;
  if (!scope) co_return UnlinkPlatformResult{false, Code(EResultCode::AlreadyInAnotherProgress)};

  DeletePlatformInputDto input{accountId, platformType, game_id_};
  auto sending = auth_client_->DeletePlatformAsync(std::move(input), ct);
  const DeletePlatformOutputDto output = co_await sending;
  detail::LogOutcome(output.resultCode);
  if (output.resultCode != 0) co_return UnlinkPlatformResult{false, output.resultCode};
  // The platform no longer signs this account in: its sign-in goes too.
  auto loggingOut = LogoutPlatformAsync(platformType, ct);
  co_await loggingOut;
  co_return UnlinkPlatformResult{true, 0};
}

async::Task<bool> AuthAgent::LogoutPlatformAsync(std::string platformType, async::CancellationToken ct) {
  try {
    auto registry = GetAuthProviderRegistry();
    auto revoking = registry->TryRevokeAuthenticationAsync(platformType, ct);
    const bool revoked = co_await revoking;
    co_return revoked;
  } catch (const std::exception&) {
    Log::Error("Failed. Platform Type: " + platformType);
  }
  co_return false;
}

async::Task<bool> AuthAgent::LogoutAllPlatformsAsync(async::CancellationToken ct) {
  return GetAuthProviderRegistry()->TryRevokeAllAuthenticationsAsync(ct);
}

}  // namespace bc::auth

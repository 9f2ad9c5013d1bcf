#include <algorithm>
#include <cctype>

#include "auth/agent/auth_agent.h"
#include "auth/agent/auth_agent_outcome.h"
#include "auth/agent/auth_locks.h"
#include "auth/agent/result_code.h"
#include "auth/agent/utils/semaphore_scope.h"
#include "auth/providers/auth_provider.h"
#include "support/log/package_loggers.h"

namespace bc::auth {

using Log = support::AuthVLog;

namespace {

bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Repeats (equal platform type texts) removed, the first kept, order kept.
std::vector<LinkedPlatformDto> WithoutRepeats(const std::vector<LinkedPlatformDto>& entries) {
  std::vector<LinkedPlatformDto> unique;
  for (const auto& entry : entries) {
    if (std::find(unique.begin(), unique.end(), entry) == unique.end()) unique.push_back(entry);
  }
  return unique;
}

PlatformLinkState LinkStateOf(const std::vector<LinkedPlatformDto>& entries) {
  const auto isGuest = [](const LinkedPlatformDto& entry) {
    return entry.platformType == std::string(PlatformTypeConst::SignInWithGuest);
  };
  if (entries.empty()) return PlatformLinkState::Unknown;
  if (entries.size() == 1 && isGuest(entries.front())) return PlatformLinkState::GuestOnly;
  if (!std::all_of(entries.begin(), entries.end(), isGuest)) return PlatformLinkState::ExternalIdProvider;
  return PlatformLinkState::Unknown;
}

}  // namespace

async::Task<bool> AuthAgent::DeleteAccountAsync(std::string accountId, async::CancellationToken ct) {
  auto waiting = SemaphoreScope::WaitAsync(AuthLocks::Operation(), 0);
  auto scope = co_await waiting;
  if (!scope) {
    Log::Error("Another request is already in progress. Try again later.");
    co_return false;
  }
  auto deleting = auth_client_->DeleteAccountAsync(std::move(accountId), ct);
  const DeleteAccountOutputDto output = co_await deleting;
  if (output.resultCode != 0) co_return false;
  // The account is gone: no platform sign-in or token of it may linger.
  auto revoking = GetAuthProviderRegistry()->TryRevokeAllAuthenticationsAsync(ct);
  co_await revoking;
  auto clearing = ClearAuthTokenAsync();
  co_await clearing;
  co_return true;
}

async::Task<FetchDeviceAccountsResult> AuthAgent::FetchDeviceAccountsAsync(async::CancellationToken ct) {
  auto fetching = auth_client_->GetAccountsByUuidAsync(GetAccountsByUuidInputDto{Uuid(), game_id_}, ct);
  const GetAccountsByUUidOutputDto output = co_await fetching;
  FetchDeviceAccountsResult result{output.resultCode == 0, output.resultCode, {}};
  if (output.result) {
    for (const auto& row : *output.result) {
      result.DeviceAccounts.push_back({row.uuid.value_or(""), row.accountId.value_or(""), row.createdAt});
    }
  }
  co_return result;
}

async::Task<FetchLinkedPlatformListResult> AuthAgent::FetchLinkedPlatformList(std::optional<std::string> accountId,
                                                                              async::CancellationToken ct) {
  const std::string account = accountId ? *accountId : token_storage_->Get().AccountId();
  // One co_return after the await: GCC 12 mishandles a coroutine that
  // returns before its first suspension on one path and awaits on another.
  FetchLinkedPlatformListResult result{false, Code(EResultCode::NoLoginHistory), PlatformLinkState::Unknown, {}};
  if (!IsBlank(account)) {
    auto fetching = auth_client_->GetPlatformsAsync(GetPlatformsInputDto{account, game_id_}, ct);
    const GetPlatformsOutputDto output = co_await fetching;
    detail::LogOutcome(output.resultCode);
    // The state is read from the list as shown, so a repeated guest entry still counts as guest only.
    std::vector<LinkedPlatformDto> entries =
        output.result ? WithoutRepeats(*output.result) : std::vector<LinkedPlatformDto>{};
    const PlatformLinkState state = LinkStateOf(entries);
    result = FetchLinkedPlatformListResult{output.resultCode == 0, output.resultCode, state, std::move(entries)};
  }
  co_return result;
}

}  // namespace bc::auth

#include <algorithm>
#include <cctype>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "backend/core/log/logger_scope.h"
#include "backend/core/protocol/enum_member_value.h"
#include "backend/services/account/account_manager.h"

namespace bc::backend {

namespace {

constexpr const char* kLinkedListFailure = "Failed to FailedGetOrFetchLinkedPlatformList, {0}";

// Invariant upper case: the server's texts are ASCII identifiers.
std::string UpperCased(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// The server's list in its order. A text that names no member fails the
// whole mapping (the caller reports it), so no partial list is handed out.
GetOrFetchLinkedPlatformListResult Mapped(const auth::FetchLinkedPlatformListResult& fetched) {
  GetOrFetchLinkedPlatformListResult result;
  for (const auto& entry : fetched.LinkedPlatformList) {
    const std::optional<std::string> text =
        entry.platformType ? std::optional<std::string>(UpperCased(*entry.platformType)) : std::nullopt;
    result.linkedPlatformTypeList.push_back(GetValueFromEnumMember<PlatformType>(text));
  }
  result.LinkState = fetched.LinkState;
  return result;
}

async::Task<bool> LogoutPlatformWithAgentAsync(std::shared_ptr<auth::AuthAgent> agent,
                                               std::shared_ptr<ILogger> logger, std::string platformText,
                                               async::CancellationToken ct) {
  auto loggingOut = agent->LogoutPlatformAsync(std::move(platformText), ct);
  const bool loggedOut = co_await loggingOut;
  if (!loggedOut) logger->InternalError("Failed to Platform Log out");
  co_return loggedOut;
}

// The server-side sign-outs are best effort: the local logout goes ahead
// whatever they answer.
async::Task<bool> LogoutEverywhereAsync(std::shared_ptr<auth::AuthAgent> agent, std::shared_ptr<IBaseClient> client,
                                        async::CancellationToken ct) {
  auto revoking = agent->LogoutAllPlatformsAsync(ct);
  co_await revoking;
  auto clearing = agent->ClearAuthTokenAsync();
  co_await clearing;
  auto closing = client->CloseAsync();
  co_await closing;
  co_return true;
}

async::Task<GetOrFetchLinkedPlatformListResult> FetchLinkedPlatformsAsync(std::shared_ptr<auth::AuthAgent> agent,
                                                                          std::string accountId,
                                                                          async::CancellationToken ct) {
  auto fetching = agent->FetchLinkedPlatformList(std::move(accountId), ct);
  const auth::FetchLinkedPlatformListResult fetched = co_await fetching;
  auto result = GetOrFetchLinkedPlatformListResult::CreateFailedResult(
      NimbrelErrorCode::FailedGetOrFetchLinkedPlatformList);
  if (!fetched.Success) {
    LoggerScope::Current()->InternalError(fmt::format(kLinkedListFailure, fetched.ResultCode));
  } else {
    try {
      result = Mapped(fetched);
    } catch (const std::exception& e) {
      // A platform this client does not know: reported like any refusal
      // rather than failing the caller's task.
      LoggerScope::Current()->InternalError(fmt::format(kLinkedListFailure, e.what()));
    }
  }
  co_return result;
}

}  // namespace

async::Task<LinkPlatformResult> AccountManager::LinkPlatformAsync(PlatformType platform, async::CancellationToken ct) {
  return LinkPlatformAsync(platform, auth::LinkPlatformOptions{}, std::move(ct));
}

async::Task<LinkPlatformResult> AccountManager::LinkPlatformAsync(PlatformType platform,
                                                                  auth::LinkPlatformOptions options,
                                                                  async::CancellationToken ct) {
  const auto agent = authAgent_;
  const std::string accountId = AccountId();
  auto signingIn = agent->AuthenticatePlatformAsync(GetEnumMemberValue(platform), nullptr, ct);
  const auth::PlatformAuthenticateResult platformResult = co_await signingIn;
  auto result = LinkPlatformResult::CreateFailedResult(NimbrelErrorCode::FailedAuthenticatePlatform);
  if (platformResult.Success) {
    auto linking = agent->LinkPlatformAsync(accountId, platformResult, options, ct);
    const auth::LinkPlatformResult linked = co_await linking;
    if (linked.HasDuplicatedAccountInfo()) {
      // The caller may take the platform over with this platform result.
      result = LinkPlatformResult::CreateFailedResult(NimbrelErrorCode::DuplicatePlatform);
      result.DuplicatedAccountInfo = linked.DuplicatedAccountInfo;
      result.AuthenticatePlatformResult = ToAuthenticatePlatformResult(platformResult);
    } else if (linked.Success) {
      result = LinkPlatformResult{};
      result.AuthenticatePlatformResult = ToAuthenticatePlatformResult(platformResult);
    } else {
      result = LinkPlatformResult::CreateFailedResult(NimbrelErrorCode::FailedLinkPlatform);
    }
  }
  co_return result;
}

async::Task<TransferPlatformResult> AccountManager::TransferPlatformAsync(AuthenticatePlatformResult platformResult,
                                                                          async::CancellationToken ct) {
  const auto agent = authAgent_;
  const std::string accountId = AccountId();
  auto transferring = agent->TransferPlatformAsync(accountId, ToSignedIn(platformResult), ct);
  const auth::PlatformTransferResult transferred = co_await transferring;
  auto result = TransferPlatformResult{};
  if (!transferred.Success) {
    LoggerScope::Current()->InternalError("Failed to TransferPlatformAsync");
    result = TransferPlatformResult::CreateFailedResult(NimbrelErrorCode::FailedTransferPlatform);
  }
  co_return result;
}

async::Task<bool> AccountManager::UnlinkPlatformAsync(PlatformType platform, async::CancellationToken ct) {
  const auto agent = authAgent_;
  const std::string accountId = AccountId();
  auto unlinking = agent->UnlinkPlatformAsync(GetEnumMemberValue(platform), accountId, ct);
  const auth::UnlinkPlatformResult unlinked = co_await unlinking;
  if (!unlinked.Success) LoggerScope::Current()->InternalError("Failed to UnlinkPlatformAsync");
  co_return unlinked.Success;
}

// The three below are not coroutines, since their refusals return before
// anything is awaited; a failure still reaches the caller through the task.

async::Task<bool> AccountManager::LogoutPlatformAsync(PlatformType platform, async::CancellationToken ct) {
  try {
    if (platform == PlatformType::Guest) {
      // A guest account is the device itself: there is no sign-in to end.
      logger_->InternalInfo("게스트에서는 로그아웃이 되지 않습니다. ");
      return async::Task<bool>::FromResult(false);
    }
    return LogoutPlatformWithAgentAsync(authAgent_, logger_, GetEnumMemberValue(platform), std::move(ct));
  } catch (...) {
    return async::Task<bool>::FromException(std::current_exception());
  }
}

async::Task<bool> AccountManager::LogoutAsync(async::CancellationToken ct) {
  try {
    if (!HasLoginHistory()) {
      LoggerScope::Current()->InternalError("로그인 이후에 사용가능합니다. Account Context가 Clear 되지 않았습니다.");
      return async::Task<bool>::FromResult(false);
    }
    return LogoutEverywhereAsync(authAgent_, client_, std::move(ct));
  } catch (...) {
    return async::Task<bool>::FromException(std::current_exception());
  }
}

async::Task<GetOrFetchLinkedPlatformListResult> AccountManager::GetOrFetchLinkedPlatformListAsync(
    async::CancellationToken ct) {
  using Result = GetOrFetchLinkedPlatformListResult;
  try {
    if (!HasLoginHistory()) {
      return async::Task<Result>::FromResult(Result::CreateFailedResult(NimbrelErrorCode::NeedAuthentication));
    }
    return FetchLinkedPlatformsAsync(authAgent_, AccountId(), std::move(ct));
  } catch (...) {
    return async::Task<Result>::FromException(std::current_exception());
  }
}

async::Task<auth::FetchDeviceAccountsResult> AccountManager::FetchDeviceAccountsAsync(async::CancellationToken ct) {
  const auto agent = authAgent_;
  const auto logger = logger_;
  auto fetching = agent->FetchDeviceAccountsAsync(ct);
  auth::FetchDeviceAccountsResult result = co_await fetching;
  if (!result.Success) logger->InternalError("Failed to FetchDeviceAccountsAsync");
  co_return result;
}

}  // namespace bc::backend

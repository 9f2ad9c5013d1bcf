#pragma once

#include <memory>
#include <string>

#include "auth/agent/auth_agent.h"
#include "auth/session/auth_session_storage_interface.h"
#include "backend/core/connection/base_client.h"
#include "backend/core/connection/optional_setting.h"
#include "backend/core/connection/platform_type.h"
#include "backend/core/connection/rpc_getter.h"
#include "backend/core/log/logger.h"
#include "backend/services/account/account_manager_host.h"
#include "backend/services/account/account_results.h"
#include "platform/async/cancellation_token.h"
#include "platform/async/task.h"

namespace bc::backend {

// The player's account: platform sign-in through the auth agent, the app
// session, and the backend connection's open, login and close. It keeps no
// login state of its own: the tokens live in the agent, the session in the
// session store, the connection in the client. One login, link or logout
// at a time, from the main thread.
class AccountManager {
 public:
  // The session store is read from its process default, so the session
  // package's start-up must have run.
  AccountManager(std::shared_ptr<IBaseClient> client, std::shared_ptr<auth::AuthAgent> authAgent);

  // Binds to the owning application (which outlives the manager) and logs
  // under its logger from then on.
  void OnInitializedFromApp(IAccountManagerHost& app);
  // Forgets `app` when it is the bound one: a manager that outlives its
  // application (a failed build) never reaches it again.
  void OnReleasedFromApp(const IAccountManagerHost& app);

  // The stored token's account; empty when none is stored or readable.
  std::string AccountId() const;
  // All three stored tokens are there and non-empty.
  bool HasLoginHistory() const;
  IRpcGetter& RpcGetter() const;
  // Only a NimbrelClient offers it; other clients raise not-supported.
  IOptionalSetting& OptionalSetting() const;
  IAccountManagerHost* App() const { return app_; }
  const std::shared_ptr<ILogger>& Logger() const { return logger_; }
  bool IsDisconnectWebSocket = false;

  async::Task<void> CloseAsync();

  // Login (account_manager_login.cpp).
  async::Task<LoginResult> LoginAsync(LoginOption option, async::CancellationToken ct = {});
  async::Task<LoginResult> LoginAsync(LoginOption option, AuthenticatePlatformResult platformResult,
                                      async::CancellationToken ct = {});
  async::Task<LoginResult> LoginSilentlyAsync(LoginOption option, async::CancellationToken ct = {});

  // Platforms and logout (account_manager_platforms.cpp).
  async::Task<LinkPlatformResult> LinkPlatformAsync(PlatformType platform, async::CancellationToken ct = {});
  async::Task<LinkPlatformResult> LinkPlatformAsync(PlatformType platform, auth::LinkPlatformOptions options,
                                                    async::CancellationToken ct = {});
  async::Task<TransferPlatformResult> TransferPlatformAsync(AuthenticatePlatformResult platformResult,
                                                            async::CancellationToken ct = {});
  async::Task<bool> UnlinkPlatformAsync(PlatformType platform, async::CancellationToken ct = {});
  async::Task<bool> LogoutPlatformAsync(PlatformType platform, async::CancellationToken ct = {});
  async::Task<bool> LogoutAsync(async::CancellationToken ct = {});
  async::Task<GetOrFetchLinkedPlatformListResult> GetOrFetchLinkedPlatformListAsync(async::CancellationToken ct = {});
  async::Task<auth::FetchDeviceAccountsResult> FetchDeviceAccountsAsync(async::CancellationToken ct = {});

 private:
  std::shared_ptr<IBaseClient> client_;
  std::shared_ptr<auth::AuthAgent> authAgent_;
  std::shared_ptr<auth::IAuthSessionStorage> authSessionStorage_;
  IAccountManagerHost* app_ = nullptr;
  std::shared_ptr<ILogger> logger_;
};

}  // namespace bc::backend

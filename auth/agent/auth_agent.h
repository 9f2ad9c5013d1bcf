#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "auth/agent/auth_agent_records.h"
#include "auth/agent/auth_token.h"
#include "auth/agent/auth_token_storage.h"
#include "auth/agent/client/auth_client.h"
#include "auth/agent/reissue_records.h"
#include "auth/providers/auth_provider.h"
#include "auth/providers/auth_provider_registry.h"
#include "auth/session/auth_session_storage_interface.h"
#include "platform/async/cancellation_token.h"
#include "platform/async/cancellation_token_source.h"
#include "platform/async/task.h"
#include "platform/async/timer_service.h"
#include "support/device_id/velmora_uuid.h"

namespace bc::auth {

// The auth package's entry point: signs in through a provider, trades the
// provider's credentials for the auth server's token triple, keeps the triple
// and the account id, reissues it, and runs the account operations.
// Shared-owned: the automatic reissue holds only a weak reference while it
// waits, so a dropped agent is never touched by it.
class AuthAgent : public std::enable_shared_from_this<AuthAgent> {
 public:
  // The device id followed directly by the storage key suffix.
  class VelmoraUuidProvider : public support::IVelmoraUuidProvider {
   public:
    explicit VelmoraUuidProvider(const std::string& keySuffix);
    std::string GetVelmoraUuid() override { return uuid_; }

   private:
    std::string uuid_;
  };

  // Game id from the configuration.
  static std::shared_ptr<AuthAgent> Create(std::shared_ptr<AuthProviderRegistry> registry, std::string keySuffix);
  // The first agent made in the process becomes the default instance. Needs
  // the session store's default instance.
  static std::shared_ptr<AuthAgent> Create(std::shared_ptr<AuthProviderRegistry> registry, std::int32_t gameId,
                                           std::string keySuffix);
  ~AuthAgent();
  AuthAgent(const AuthAgent&) = delete;
  AuthAgent& operator=(const AuthAgent&) = delete;

  // Makes an agent without providers (with a Warning) when none exists yet.
  static std::shared_ptr<AuthAgent> DefaultInstance();
  static void SetDefaultInstance(std::shared_ptr<AuthAgent> agent);

  std::shared_ptr<support::IVelmoraUuidProvider> UuidProvider() const;
  void SetUuidProvider(std::shared_ptr<support::IVelmoraUuidProvider> provider);
  std::shared_ptr<auth::AuthProviderRegistry> GetAuthProviderRegistry() const;
  void SetAuthProviderRegistry(std::shared_ptr<auth::AuthProviderRegistry> registry);
  // The clock of the automatic reissue's wait; none: TimerService::Default().
  void SetTimerService(std::shared_ptr<async::TimerService> timers);

  // A copy of the stored triple; no I/O.
  AuthToken GetAuthToken() const;

  async::Task<PlatformAuthenticateResult> AuthenticatePlatformAsync(std::string platformType,
                                                                    std::shared_ptr<IAuthExtraData> extraData,
                                                                    async::CancellationToken ct = {});
  async::Task<AuthenticateResult> AuthenticateAsync(PlatformAuthenticateResult platformResult,
                                                    async::CancellationToken ct = {});
  async::Task<LinkPlatformResult> LinkPlatformAsync(std::string accountId, PlatformAuthenticateResult platformResult,
                                                    std::optional<LinkPlatformOptions> options = std::nullopt,
                                                    async::CancellationToken ct = {});
  async::Task<PlatformTransferResult> TransferPlatformAsync(std::string accountId,
                                                            PlatformAuthenticateResult platformResult,
                                                            async::CancellationToken ct = {});
  async::Task<UnlinkPlatformResult> UnlinkPlatformAsync(std::string platformType, std::string accountId,
                                                        async::CancellationToken ct = {});
  async::Task<bool> LogoutPlatformAsync(std::string platformType, async::CancellationToken ct = {});
  async::Task<bool> LogoutAllPlatformsAsync(async::CancellationToken ct = {});
  async::Task<bool> DeleteAccountAsync(std::string accountId, async::CancellationToken ct = {});
  async::Task<FetchDeviceAccountsResult> FetchDeviceAccountsAsync(async::CancellationToken ct = {});
  // Without an account id, the stored triple's.
  async::Task<FetchLinkedPlatformListResult> FetchLinkedPlatformList(std::optional<std::string> accountId,
                                                                     async::CancellationToken ct = {});

  // Ends the session, forgets "AccountId" and clears the stored triple. A
  // pending automatic reissue stays; it finds nothing to reissue.
  async::Task<void> ClearAuthTokenAsync();
  // Blocks until the clear has completed (on the main thread it runs inline).
  void ClearAuthToken();

  // One at a time in the process; later ones wait their turn.
  async::Task<ReissueAuthTokenResult> ReissueAuthTokenAsync(ReissueAuthTokenOptions options,
                                                            async::CancellationToken ct = {});
  async::Task<ReissueAuthTokenResult> ReissueAuthTokenAsync(AuthToken authToken, async::CancellationToken ct = {});
  // Reissues in the background 5 minutes before the access token's lifetime
  // ends, replacing any earlier pending one. Never fails.
  async::Task<void> ScheduleAutoReissueAuthToken();

 private:
  AuthAgent(std::shared_ptr<auth::AuthProviderRegistry> registry, std::int32_t gameId, std::string keySuffix);

  std::string Uuid() const;
  std::shared_ptr<async::TimerService> TimersOwner() const;

  std::int32_t game_id_;
  std::shared_ptr<AuthTokenStorage> token_storage_;
  std::shared_ptr<IAuthSessionStorage> session_storage_;
  std::shared_ptr<AuthClient> auth_client_;

  mutable std::mutex mutex_;  // guards the replaceable members below
  std::shared_ptr<support::IVelmoraUuidProvider> uuid_provider_;
  std::shared_ptr<auth::AuthProviderRegistry> registry_;
  std::shared_ptr<async::TimerService> timers_;
  std::shared_ptr<async::CancellationTokenSource> auto_reissue_source_;
};

}  // namespace bc::auth

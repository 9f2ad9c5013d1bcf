#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "backend/core/connection/auth_token_provider.h"
#include "backend/core/connection/backend_connection.h"
#include "backend/core/connection/login_option.h"
#include "backend/core/protocol/app_version_state.h"
#include "platform/async/timer_service.h"
#include "platform/core/version.h"
#include "platform/net/websocket_types.h"

namespace bc::backend {

// Everything a reconnect needs, filled from the login option by
// InitializeAsync; idToken is the credentials of the last login.
struct ReconnectCache {
  std::string host;
  std::string country;
  TimeoutOption connect;
  TimeoutOption releaseConnection;
  std::string idToken;
  std::optional<std::string> userData;
  std::optional<core::Version> appVersion;
  std::optional<backend::AppVersionState> appVersionState;
};

// The one WebSocket connection of a backend client: connect and login, every
// call as an envelope matched to its answer by order, keep-alive pings, idle
// release and reconnects with the cached and then reissued id token. Calls
// may come from any thread; connection events reach the game's callbacks on
// the main thread. Every stamp and wait runs on `timers`.
class Connector final : public IBackendConnection {
 public:
  Connector(std::shared_ptr<IAuthTokenProvider> auth, async::TimerService& timers,
            net::WebSocketOptions socket_options = {});
  ~Connector() override;
  Connector(const Connector&) = delete;
  Connector& operator=(const Connector&) = delete;

  async::Task<NimbrelErrorCode> InitializeAsync(std::shared_ptr<ILogger> base_logger, LoginOption option) override;
  async::Task<void> CloseAsync() override;
  async::Task<AccountResult> RequestLogin(AccountContext context) override;
  async::Task<std::optional<std::string>> RequestJsonAsync(RpcMethodInformation info,
                                                           std::string request_json) override;

  void CheckPingPong(bool enable) override;
  void SetDelay_Test(ConnectionLoopDelays delays) override;
  bool IsConnected() const override;
  void ReleaseConnection(bool enable) override;

  bool IsSocketOpen() const;
  bool IsReconnecting() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace bc::backend

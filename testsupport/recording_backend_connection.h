#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/core/connection/backend_connection.h"

namespace bc::testsupport {

// A backend connection that records what the client facade asks of it and
// answers at once: InitializeAsync with `init_result` (connected when it is
// Success), calls with `reply`, logins with `login_result`.
class RecordingBackendConnection final : public backend::IBackendConnection {
 public:
  ~RecordingBackendConnection() override;

  async::Task<std::optional<std::string>> RequestJsonAsync(backend::RpcMethodInformation info,
                                                           std::string request_json) override;
  async::Task<backend::NimbrelErrorCode> InitializeAsync(std::shared_ptr<backend::ILogger> base_logger,
                                                         backend::LoginOption option) override;
  async::Task<void> CloseAsync() override;
  async::Task<backend::AccountResult> RequestLogin(backend::AccountContext context) override;
  void CheckPingPong(bool enable) override;
  void SetDelay_Test(backend::ConnectionLoopDelays delays) override;
  bool IsConnected() const override { return connected; }
  void ReleaseConnection(bool enable) override;

  backend::NimbrelErrorCode init_result = backend::NimbrelErrorCode::Success;
  std::optional<std::string> reply;
  backend::AccountResult login_result;

  bool connected = false;
  std::vector<std::string> calls;  // one line per call, e.g. "Request IFooRpc/GetResponse {..}"
  std::vector<bool> ping_pong_checks;
  std::vector<bool> release_settings;
  std::optional<backend::ConnectionLoopDelays> delays;
  bool* destroyed = nullptr;  // set when the connection is destroyed, to test who keeps it
};

}  // namespace bc::testsupport

#include "testsupport/recording_backend_connection.h"

#include <utility>

namespace bc::testsupport {

async::Task<std::optional<std::string>> RecordingBackendConnection::RequestJsonAsync(
    backend::RpcMethodInformation info, std::string request_json) {
  std::string line = "Request ";
  line.append(info.ToString()).append(" ").append(request_json);
  calls.push_back(std::move(line));
  co_return reply;
}

async::Task<backend::NimbrelErrorCode> RecordingBackendConnection::InitializeAsync(
    std::shared_ptr<backend::ILogger> /*base_logger*/, backend::LoginOption /*option*/) {
  calls.emplace_back("InitializeAsync");
  connected = init_result == backend::NimbrelErrorCode::Success;
  co_return init_result;
}

async::Task<void> RecordingBackendConnection::CloseAsync() {
  calls.emplace_back("CloseAsync");
  connected = false;
  co_return;
}

async::Task<backend::AccountResult> RecordingBackendConnection::RequestLogin(backend::AccountContext /*context*/) {
  calls.emplace_back("RequestLogin");
  co_return login_result;
}

RecordingBackendConnection::~RecordingBackendConnection() {
  if (destroyed != nullptr) *destroyed = true;
}

void RecordingBackendConnection::CheckPingPong(bool enable) { ping_pong_checks.push_back(enable); }

void RecordingBackendConnection::SetDelay_Test(backend::ConnectionLoopDelays new_delays) { delays = new_delays; }

void RecordingBackendConnection::ReleaseConnection(bool enable) { release_settings.push_back(enable); }

}  // namespace bc::testsupport

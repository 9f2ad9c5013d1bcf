#include "backend/core/connection/nimbrel_client.h"

#include <stdexcept>
#include <utility>

namespace bc::backend {

NimbrelClient::NimbrelClient(std::unique_ptr<IBackendConnection> connection) : connection_(std::move(connection)) {
  if (!connection_) throw std::invalid_argument("NimbrelClient needs a connection");
}

NimbrelClient::DisablePingPongScopeInstance::DisablePingPongScopeInstance(IBackendConnection& connection)
    : connection_(connection) {
  connection_.CheckPingPong(false);
}

NimbrelClient::DisablePingPongScopeInstance::~DisablePingPongScopeInstance() { connection_.CheckPingPong(true); }

async::Task<NimbrelErrorCode> NimbrelClient::InitializeAsync(std::shared_ptr<ILogger> base_logger, LoginOption option) {
  return connection_->InitializeAsync(std::move(base_logger), std::move(option));
}

async::Task<void> NimbrelClient::CloseAsync() { return connection_->CloseAsync(); }

async::Task<AccountResult> NimbrelClient::LoginAsync(AccountContext context) {
  return connection_->RequestLogin(std::move(context));
}

std::unique_ptr<NimbrelClient::DisablePingPongScopeInstance> NimbrelClient::DisablePingPongScope() {
  return std::make_unique<DisablePingPongScopeInstance>(*connection_);
}

void NimbrelClient::SetDelay_Test(ConnectionLoopDelays delays) { connection_->SetDelay_Test(delays); }

bool NimbrelClient::IsConnected() const { return connection_->IsConnected(); }

void NimbrelClient::ReleaseConnection(bool enable) { connection_->ReleaseConnection(enable); }

}  // namespace bc::backend

#include "backend/core/connection/nimbrel_client.h"

#include <stdexcept>
#include <utility>

namespace bc::backend {

NimbrelClient::NimbrelClient(std::unique_ptr<IBackendConnection> connection) : connection_(std::move(connection)) {
  if (!connection_) throw std::invalid_argument("NimbrelClient needs a connection");
}

DisablePingPongScopeInstance::DisablePingPongScopeInstance(std::shared_ptr<IBackendConnection> connection)
    : connection_(std::move(connection)) {
  connection_->CheckPingPong(false);
}

DisablePingPongScopeInstance::~DisablePingPongScopeInstance() { connection_->CheckPingPong(true); }

std::shared_ptr<IRpcMarker> NimbrelClient::Resolve(std::type_index contract, const SenderFactory& create) {
  auto found = senders_.find(contract);
  if (found == senders_.end()) found = senders_.emplace(contract, SharingTheConnection(create(*connection_))).first;
  return found->second;
}

std::shared_ptr<IRpcMarker> NimbrelClient::SharingTheConnection(std::shared_ptr<IRpcMarker> sender) const {
  if (!sender) return nullptr;
  struct Owner {
    std::shared_ptr<IBackendConnection> connection;
    std::shared_ptr<IRpcMarker> sender;
  };
  auto owner = std::make_shared<Owner>(Owner{connection_, std::move(sender)});
  IRpcMarker* const raw = owner->sender.get();
  return std::shared_ptr<IRpcMarker>(std::move(owner), raw);
}

async::Task<NimbrelErrorCode> NimbrelClient::InitializeAsync(std::shared_ptr<ILogger> base_logger, LoginOption option) {
  return connection_->InitializeAsync(std::move(base_logger), std::move(option));
}

async::Task<void> NimbrelClient::CloseAsync() { return connection_->CloseAsync(); }

async::Task<AccountResult> NimbrelClient::LoginAsync(AccountContext context) {
  return connection_->RequestLogin(std::move(context));
}

std::unique_ptr<NimbrelClient::DisablePingPongScopeInstance> NimbrelClient::DisablePingPongScope() {
  return std::make_unique<DisablePingPongScopeInstance>(connection_);
}

void NimbrelClient::SetDelay_Test(ConnectionLoopDelays delays) { connection_->SetDelay_Test(delays); }

bool NimbrelClient::IsConnected() const { return connection_->IsConnected(); }

void NimbrelClient::ReleaseConnection(bool enable) { connection_->ReleaseConnection(enable); }

}  // namespace bc::backend

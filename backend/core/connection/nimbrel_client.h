#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "backend/core/connection/backend_connection.h"
#include "backend/core/connection/base_client.h"
#include "backend/core/connection/optional_setting.h"
#include "backend/core/connection/rpc_getter.h"

namespace bc::backend {

// The game's backend client: one connection, and one sender per contract
// built over it. Everything but Get forwards to the connection. Used from the
// main thread. The senders and ping-pong scopes it hands out share the
// connection, so they stay usable when they outlive the client.
class NimbrelClient final : public IBaseClient, public IRpcGetter, public IOptionalSetting {
 public:
  explicit NimbrelClient(std::unique_ptr<IBackendConnection> connection);

  using DisablePingPongScopeInstance = backend::DisablePingPongScopeInstance;

  async::Task<NimbrelErrorCode> InitializeAsync(std::shared_ptr<ILogger> base_logger, LoginOption option) override;
  async::Task<void> CloseAsync() override;
  async::Task<AccountResult> LoginAsync(AccountContext context) override;

  std::unique_ptr<DisablePingPongScopeInstance> DisablePingPongScope() override;
  void SetDelay_Test(ConnectionLoopDelays delays) override;
  bool IsConnected() const override;
  void ReleaseConnection(bool enable) override;

 protected:
  std::shared_ptr<IRpcMarker> Resolve(std::type_index contract, const SenderFactory& create) override;

 private:
  // `sender`, owning a share of the connection it was built over; none stays none.
  std::shared_ptr<IRpcMarker> SharingTheConnection(std::shared_ptr<IRpcMarker> sender) const;

  std::shared_ptr<IBackendConnection> connection_;
  std::map<std::type_index, std::shared_ptr<IRpcMarker>> senders_;
};

}  // namespace bc::backend

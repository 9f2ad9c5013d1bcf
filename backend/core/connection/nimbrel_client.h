#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "backend/core/connection/backend_connection.h"
#include "backend/core/protocol/rpc_instance_resolver.h"
#include "backend/core/protocol/rpc_sender_finder.h"

namespace bc::backend {

// The game's backend client: one connection, and one sender per contract
// built over it. Everything but Get forwards to the connection. Used from the
// main thread. The senders and ping-pong scopes it hands out share the
// connection, so they stay usable when they outlive the client.
class NimbrelClient {
 public:
  explicit NimbrelClient(std::unique_ptr<IBackendConnection> connection);

  // Keeps the liveness check off for its lifetime; scopes nest.
  class DisablePingPongScopeInstance {
   public:
    explicit DisablePingPongScopeInstance(std::shared_ptr<IBackendConnection> connection);
    ~DisablePingPongScopeInstance();
    DisablePingPongScopeInstance(const DisablePingPongScopeInstance&) = delete;
    DisablePingPongScopeInstance& operator=(const DisablePingPongScopeInstance&) = delete;

   private:
    std::shared_ptr<IBackendConnection> connection_;
  };

  async::Task<NimbrelErrorCode> InitializeAsync(std::shared_ptr<ILogger> base_logger, LoginOption option);
  async::Task<void> CloseAsync();
  async::Task<AccountResult> LoginAsync(AccountContext context);

  // The sender of contract I, built once per client over its connection;
  // none when I has no usable sender, also on every later call.
  template <RpcContract I>
  std::shared_ptr<I> Get() {
    const std::type_index key(typeid(I));
    auto found = senders_.find(key);
    if (found == senders_.end()) {
      found = senders_.emplace(key, SharingTheConnection(RpcInstanceResolver<I, RpcSenderFinder>::Create(*connection_)))
                  .first;
    }
    return std::dynamic_pointer_cast<I>(found->second);
  }

  std::unique_ptr<DisablePingPongScopeInstance> DisablePingPongScope();
  void SetDelay_Test(ConnectionLoopDelays delays);
  bool IsConnected() const;
  void ReleaseConnection(bool enable);

 private:
  // `sender`, owning a share of the connection it was built over; none stays none.
  std::shared_ptr<IRpcMarker> SharingTheConnection(std::shared_ptr<IRpcMarker> sender) const;

  std::shared_ptr<IBackendConnection> connection_;
  std::map<std::type_index, std::shared_ptr<IRpcMarker>> senders_;
};

}  // namespace bc::backend

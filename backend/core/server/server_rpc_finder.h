#pragma once

#include <optional>
#include <string_view>

#include "backend/core/server/rpc_type_registry.h"

namespace bc::backend {

// Finds the server's implementation of a contract: the first registered class
// of the contents modules that is no interface, implements the contract and
// is not a client-side sender.
class ServerRpcFinder {
 public:
  std::optional<RpcTypeInfo> Find(std::string_view interface_name) const;

  template <RpcContract I>
  std::optional<RpcTypeInfo> Find() const {
    return Find(RpcInterfaceName<I>());
  }
};

}  // namespace bc::backend

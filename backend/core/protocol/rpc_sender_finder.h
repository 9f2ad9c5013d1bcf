#pragma once

#include <optional>
#include <string_view>

#include "backend/core/protocol/rpc_sender_registry.h"

namespace bc::backend {

// Finds the client-side sender class of a contract in the sender table.
class RpcSenderFinder {
 public:
  static constexpr std::string_view Name = "RpcSenderFinder";

  template <RpcContract I>
  std::optional<RpcSenderClass> Find() const {
    return RpcSenderRegistry::Instance().Find(RpcInterfaceName<I>());
  }
};

}  // namespace bc::backend

#include "backend/core/server/server_rpc_finder.h"

namespace bc::backend {

std::optional<RpcTypeInfo> ServerRpcFinder::Find(std::string_view interface_name) const {
  for (auto& type : RpcTypeRegistry::ContentsTypes()) {
    if (!type.is_interface && !type.is_sender && type.Implements(interface_name)) return std::move(type);
  }
  return std::nullopt;
}

}  // namespace bc::backend

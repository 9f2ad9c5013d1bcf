#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "backend/core/protocol/rpc_marker.h"

namespace bc::backend {

// What the program tells about one of its remote-call classes, in place of
// inspecting its types at run time.
struct RpcTypeInfo {
  std::string module;
  std::string name;
  std::type_index type;
  std::vector<std::string> interfaces;  // contract interface names it implements
  bool is_interface = false;
  bool is_sender = false;  // a client-side sender, which servers never use

  bool Implements(std::string_view interface_name) const;
};

// The remote-call classes of the program, registered at start-up.
class RpcTypeRegistry {
 public:
  static void Register(RpcTypeInfo info);
  // Every registration, ordered by contents module, then registration order.
  static std::vector<RpcTypeInfo> ContentsTypes();
};

// Describes class T implementing the contracts Is; naming a contract T does
// not derive from is refused when compiling.
template <typename T, RpcContract... Is>
  requires(std::derived_from<T, Is> && ...)
RpcTypeInfo DescribeRpcType(std::string module, std::string name, bool is_sender = false) {
  return RpcTypeInfo{std::move(module), std::move(name), std::type_index(typeid(T)),
                     {std::string(RpcInterfaceName<Is>())...}, false, is_sender};
}

}  // namespace bc::backend

#pragma once

#include <concepts>
#include <string_view>

namespace bc::backend {

// The base of every remote-call contract and of every sender implementing
// one. A contract names itself for the wire:
//   struct IWeaponUpgradeRpc : IRpcMarker {
//     static constexpr std::string_view InterfaceName = "IWeaponUpgradeRpc";
//   };
class IRpcMarker {
 public:
  virtual ~IRpcMarker() = default;
};

template <typename I>
concept RpcContract = std::derived_from<I, IRpcMarker> && requires {
  { I::InterfaceName } -> std::convertible_to<std::string_view>;
};

// The contract's interface name, known at compile time.
template <RpcContract I>
constexpr std::string_view RpcInterfaceName() {
  return I::InterfaceName;
}

}  // namespace bc::backend

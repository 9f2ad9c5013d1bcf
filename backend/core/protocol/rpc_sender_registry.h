#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "backend/core/protocol/message_requester.h"
#include "backend/core/protocol/rpc_marker.h"

namespace bc::backend {

// A generated sender class as the table knows it: its name and its ways of
// being built over a connection.
struct RpcSenderClass {
  using Constructor = std::function<std::shared_ptr<IRpcMarker>(IMessageRequester&)>;
  std::string name;
  std::vector<Constructor> constructors;
};

// The senders of the contracts, by interface name, filled by registration
// when the program starts instead of being searched for at run time.
class RpcSenderRegistry {
 public:
  static RpcSenderRegistry& Instance();

  // Adds `constructor`, the class's constructor of type `signature`, to the
  // sender class `class_name` of `interface_name`. The same signature again
  // adds nothing, so a registration seen twice is still one constructor. A
  // second, different class for the same interface is a programming error
  // (std::logic_error): which of the two to build would be a guess.
  void Register(std::string_view interface_name, std::string_view class_name, std::type_index signature,
                RpcSenderClass::Constructor constructor);

  // A copy of the class registered for `interface_name`, or none.
  std::optional<RpcSenderClass> Find(std::string_view interface_name) const;

 private:
  struct Entry {
    RpcSenderClass sender;
    std::vector<std::type_index> signatures;  // one per constructor, in step
  };

  mutable std::mutex mutex_;
  std::map<std::string, Entry, std::less<>> classes_;
};

// Registers `Sender`, built from the connection, as the sender of contract I.
// Put the registration in one .cpp file (beside the sender), not in a header:
//   const RpcSenderRegistration<IWeaponUpgradeRpc, WeaponUpgradeRpcSender> reg{"WeaponUpgradeRpcSender"};
// A registration that still runs twice is one constructor, not two.
template <RpcContract I, typename Sender>
  requires std::derived_from<Sender, I> && std::constructible_from<Sender, IMessageRequester&>
struct RpcSenderRegistration {
  explicit RpcSenderRegistration(std::string_view class_name) {
    RpcSenderRegistry::Instance().Register(RpcInterfaceName<I>(), class_name, typeid(Sender(IMessageRequester&)),
                                           [](IMessageRequester& requester) -> std::shared_ptr<IRpcMarker> {
                                             return std::make_shared<Sender>(requester);
                                           });
  }
};

}  // namespace bc::backend

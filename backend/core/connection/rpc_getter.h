#pragma once

#include <functional>
#include <memory>
#include <typeindex>

#include "backend/core/protocol/message_requester.h"
#include "backend/core/protocol/rpc_instance_resolver.h"
#include "backend/core/protocol/rpc_sender_finder.h"

namespace bc::backend {

// One typed sender per call contract, built over the client's connection.
// Get is the typed face; a client implements the type-erased Resolve.
class IRpcGetter {
 public:
  virtual ~IRpcGetter() = default;

  // The sender of contract I; none when I has no usable sender, also on
  // every later call.
  template <RpcContract I>
  std::shared_ptr<I> Get() {
    return std::dynamic_pointer_cast<I>(Resolve(std::type_index(typeid(I)), [](IMessageRequester& requester) {
      return std::shared_ptr<IRpcMarker>(RpcInstanceResolver<I, RpcSenderFinder>::Create(requester));
    }));
  }

 protected:
  using SenderFactory = std::function<std::shared_ptr<IRpcMarker>(IMessageRequester&)>;
  // The sender kept under `contract`, made by `create` on first use.
  virtual std::shared_ptr<IRpcMarker> Resolve(std::type_index contract, const SenderFactory& create) = 0;
};

}  // namespace bc::backend

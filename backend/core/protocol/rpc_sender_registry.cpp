#include "backend/core/protocol/rpc_sender_registry.h"

#include <stdexcept>
#include <utility>

namespace bc::backend {

// Filled at start-up by the registrations and never reset: it describes the
// program, not a client's state.
RpcSenderRegistry& RpcSenderRegistry::Instance() {
  static RpcSenderRegistry registry;
  return registry;
}

void RpcSenderRegistry::Register(std::string_view interface_name, std::string_view class_name,
                                 RpcSenderClass::Constructor constructor) {
  std::lock_guard lock(mutex_);
  auto found = classes_.find(interface_name);
  if (found == classes_.end()) {
    found = classes_.emplace(std::string(interface_name), RpcSenderClass{std::string(class_name), {}}).first;
  } else if (found->second.name != class_name) {
    std::string message = "two sender classes for ";
    message.append(interface_name).append(": ").append(found->second.name).append(" and ").append(class_name);
    throw std::logic_error(message);
  }
  found->second.constructors.push_back(std::move(constructor));
}

std::optional<RpcSenderClass> RpcSenderRegistry::Find(std::string_view interface_name) const {
  std::lock_guard lock(mutex_);
  const auto found = classes_.find(interface_name);
  if (found == classes_.end()) return std::nullopt;
  return found->second;
}

}  // namespace bc::backend

#include "backend/core/protocol/rpc_sender_registry.h"

#include <algorithm>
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
                                 std::type_index signature, RpcSenderClass::Constructor constructor) {
  std::lock_guard lock(mutex_);
  auto found = classes_.find(interface_name);
  if (found == classes_.end()) {
    found = classes_.emplace(std::string(interface_name), Entry{RpcSenderClass{std::string(class_name), {}}, {}}).first;
  } else if (found->second.sender.name != class_name) {
    std::string message = "two sender classes for ";
    message.append(interface_name).append(": ").append(found->second.sender.name).append(" and ").append(class_name);
    throw std::logic_error(message);
  }
  auto& entry = found->second;
  if (std::find(entry.signatures.begin(), entry.signatures.end(), signature) != entry.signatures.end()) return;
  entry.signatures.push_back(signature);
  entry.sender.constructors.push_back(std::move(constructor));
}

std::optional<RpcSenderClass> RpcSenderRegistry::Find(std::string_view interface_name) const {
  std::lock_guard lock(mutex_);
  const auto found = classes_.find(interface_name);
  if (found == classes_.end()) return std::nullopt;
  return found->second.sender;
}

}  // namespace bc::backend

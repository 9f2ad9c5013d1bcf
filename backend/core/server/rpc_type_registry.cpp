#include "backend/core/server/rpc_type_registry.h"

#include <algorithm>
#include <mutex>

#include "backend/core/common/nim_assembly.h"

namespace bc::backend {
namespace {

struct Shared {
  std::mutex mutex;
  std::vector<RpcTypeInfo> types;
};

// Filled at start-up by the registrations and never reset: it describes the
// program, not a client's state.
Shared& GetShared() {
  static Shared shared;
  return shared;
}

}  // namespace

bool RpcTypeInfo::Implements(std::string_view interface_name) const {
  return std::find(interfaces.begin(), interfaces.end(), interface_name) != interfaces.end();
}

void RpcTypeRegistry::Register(RpcTypeInfo info) {
  auto& shared = GetShared();
  std::lock_guard lock(shared.mutex);
  shared.types.push_back(std::move(info));
}

std::vector<RpcTypeInfo> RpcTypeRegistry::ContentsTypes() {
  const auto& modules = NimAssembly::ContentsAssemblies();
  auto& shared = GetShared();
  std::lock_guard lock(shared.mutex);
  std::vector<RpcTypeInfo> ordered;
  for (const auto& module : modules) {
    for (const auto& type : shared.types) {
      if (type.module == module) ordered.push_back(type);
    }
  }
  return ordered;
}

}  // namespace bc::backend

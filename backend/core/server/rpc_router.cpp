#include "backend/core/server/rpc_router.h"

#include <exception>
#include <map>
#include <mutex>
#include <optional>

#include "backend/core/common/nim_assembly.h"
#include "platform/core/statics.h"

namespace bc::backend {
namespace {

struct Supplier {
  std::string module;
  std::string name;
  RpcRouteSuppliers::GetRpcRoutes get_rpc_routes;
};

using RouteMap = std::map<std::string, std::shared_ptr<const RpcRouteHandler>, std::less<>>;

struct Shared {
  std::mutex mutex;
  std::vector<Supplier> suppliers;
  std::optional<RouteMap> table;
  std::exception_ptr build_error;
};

// The suppliers are registered at start-up and describe the program, so a
// reset keeps them; only the table built from them (and its failure) is
// dropped, to be built again from the modules then current.
Shared& GetShared() {
  static Shared shared;
  static core::StaticReset reset{"backend.RpcRouter", [] {
                                   std::lock_guard lock(shared.mutex);
                                   shared.table.reset();
                                   shared.build_error = nullptr;
                                 }};
  return shared;
}

RouteMap BuildTable(const std::vector<Supplier>& suppliers) {
  RouteMap table;
  for (const auto& module : NimAssembly::ContentsAssemblies()) {
    for (const auto& supplier : suppliers) {
      if (supplier.module != module) continue;
      for (auto& [route, handler] : supplier.get_rpc_routes()) {
        if (handler == nullptr) {
          std::string message = "route supplier ";
          message.append(supplier.name).append(" gave no handler for ").append(route);
          throw core::InvalidOperationException(message);
        }
        if (!table.emplace(route, std::move(handler)).second) {
          std::string message = "duplicate route: ";
          message.append(route).append(" (supplier ").append(supplier.name).append(")");
          throw core::ArgumentException(message);
        }
      }
    }
  }
  return table;
}

const RouteMap& Table() {
  auto& shared = GetShared();
  std::lock_guard lock(shared.mutex);
  if (shared.build_error) std::rethrow_exception(shared.build_error);
  if (!shared.table) {
    try {
      shared.table = BuildTable(shared.suppliers);
    } catch (...) {
      shared.build_error = std::current_exception();
      throw;
    }
  }
  return *shared.table;
}

}  // namespace

void RpcRouteSuppliers::Register(std::string module, std::string supplier, GetRpcRoutes get_rpc_routes) {
  auto& shared = GetShared();
  std::lock_guard lock(shared.mutex);
  shared.suppliers.push_back(Supplier{std::move(module), std::move(supplier), std::move(get_rpc_routes)});
}

const RpcRouteHandler* RpcRouter::FindHandler(const std::string& route) {
  const auto& table = Table();
  auto found = table.find(route);
  return found == table.end() ? nullptr : found->second.get();
}

void RpcRouter::ThrowNotFound(const RpcMethodInformation& route) {
  std::string message = "not found route!. ";
  message.append(route.ToString());
  throw core::NullReferenceException(message);
}

}  // namespace bc::backend

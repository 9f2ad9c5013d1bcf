#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/core/protocol/rpc_method_information.h"
#include "backend/core/server/rpc_route.h"
#include "platform/core/errors.h"

namespace bc::backend {

// Suppliers of server routes, registered at start-up in place of scanning the
// program for them. The route table takes them in the order of the contents
// modules, and within a module in registration order.
class RpcRouteSuppliers {
 public:
  using GetRpcRoutes = std::function<std::vector<RpcRoute>()>;
  static void Register(std::string module, std::string supplier, GetRpcRoutes get_rpc_routes);
};

// The server's route table: route text → handler, built once at first use
// from the registered suppliers and only read afterwards.
class RpcRouter {
 public:
  // The handler stored under the route, or null when the route is missing or
  // its handler was made for other types. Building the table may fail (modules
  // not initialised, a duplicate route, a supplier pair without a handler);
  // every later use then fails the same way.
  template <typename Service, typename Request, typename Response>
  struct LambdaCaller {
    using Function = typename TypedRpcRouteHandler<Service, Request, Response>::Function;
    static const Function* Get(const RpcMethodInformation& route) {
      const auto* typed =
          dynamic_cast<const TypedRpcRouteHandler<Service, Request, Response>*>(FindHandler(route.ToString()));
      return typed != nullptr && typed->Call() ? &typed->Call() : nullptr;
    }
  };

  // Calls the route's handler; a route that is missing or made for other
  // types, or a handler that gives no operation, is a NullReferenceException
  // "not found route!. interface/method".
  template <typename Service, typename Request, typename Response>
  static async::Task<Response> Route(Service& service, const Request& request, const RpcMethodInformation& route) {
    const auto* call = LambdaCaller<Service, Request, Response>::Get(route);
    if (call == nullptr) ThrowNotFound(route);
    auto running = (*call)(service, request);
    if (!running.IsValid()) ThrowNotFound(route);
    return running;
  }

 private:
  static const RpcRouteHandler* FindHandler(const std::string& route);
  [[noreturn]] static void ThrowNotFound(const RpcMethodInformation& route);
};

}  // namespace bc::backend

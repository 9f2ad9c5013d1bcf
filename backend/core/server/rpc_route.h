#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/async/task.h"

namespace bc::backend {

// A route's handler with its types erased; the table keeps these and the
// caller asks for the shape it expects.
class RpcRouteHandler {
 public:
  virtual ~RpcRouteHandler() = default;
};

// The handler of one contract operation: (service object, request) gives the
// response, asynchronously.
template <typename Service, typename Request, typename Response>
class TypedRpcRouteHandler final : public RpcRouteHandler {
 public:
  using Function = std::function<async::Task<Response>(Service&, const Request&)>;
  explicit TypedRpcRouteHandler(Function function) : function_(std::move(function)) {}
  const Function& Call() const { return function_; }

 private:
  Function function_;
};

// One (route text, handler) pair of a route supplier.
struct RpcRoute {
  std::string route;  // "interface/method"
  std::shared_ptr<const RpcRouteHandler> handler;
};

template <typename Service, typename Request, typename Response>
RpcRoute MakeRpcRoute(std::string route,
                      typename TypedRpcRouteHandler<Service, Request, Response>::Function function) {
  return RpcRoute{std::move(route),
                  std::make_shared<TypedRpcRouteHandler<Service, Request, Response>>(std::move(function))};
}

}  // namespace bc::backend

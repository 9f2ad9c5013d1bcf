#include "backend/core/server/rpc_router.h"

#include <gtest/gtest.h>

#include "backend/core/common/nim_assembly.h"
#include "platform/core/statics.h"

namespace bc::backend {
namespace {

struct FooRequest {
  int value = 0;
};
struct FooResponse {
  int value = 0;
};
struct OtherRequest {};
struct FooService {
  int calls = 0;
};

const RpcMethodInformation kFooRoute{"IFooRpc", "GetResponse"};

RpcRoute DoublingRoute(std::string route = "IFooRpc/GetResponse") {
  return MakeRpcRoute<FooService, FooRequest, FooResponse>(
      std::move(route), [](FooService& service, const FooRequest& request) {
        ++service.calls;
        return async::Task<FooResponse>::FromResult(FooResponse{request.value * 2});
      });
}

void InitializeModules(std::initializer_list<std::string_view> modules) {
  for (auto module : modules) NimAssembly::RegisterModule(module);
  NimAssembly::Initialize();
}

std::string NotFoundMessage(const RpcMethodInformation& route) {
  FooService service;
  try {
    (void)RpcRouter::Route<FooService, OtherRequest, FooResponse>(service, OtherRequest{}, route);
  } catch (const core::NullReferenceException& error) {
    return error.what();
  }
  return "no error";
}

TEST(RpcRouter, RoutesACallToItsHandler) {
  InitializeModules({"routed_services"});
  RpcRouteSuppliers::Register("routed_services", "RoutedFooRoutes", [] { return std::vector{DoublingRoute()}; });
  FooService service;
  auto answer = RpcRouter::Route<FooService, FooRequest, FooResponse>(service, FooRequest{21}, kFooRoute);
  ASSERT_TRUE(answer.IsCompletedSuccessfully());
  EXPECT_EQ(answer.Result().value, 42);
  EXPECT_EQ(service.calls, 1);
}

TEST(RpcRouter, AMissingRouteOrAnotherShapeIsNotFound) {
  InitializeModules({"shaped_services", "empty_services"});
  RpcRouteSuppliers::Register("shaped_services", "ShapedFooRoutes", [] {
    // A handler of the right shape that gives no operation.
    auto no_task = MakeRpcRoute<FooService, OtherRequest, FooResponse>(
        "INoTaskRpc/GetResponse", [](FooService&, const OtherRequest&) { return async::Task<FooResponse>{}; });
    return std::vector{DoublingRoute(), std::move(no_task)};
  });
  RpcRouteSuppliers::Register("empty_services", "NoRoutes", [] { return std::vector<RpcRoute>{}; });
  EXPECT_EQ(NotFoundMessage(kFooRoute), "not found route!. IFooRpc/GetResponse");
  EXPECT_EQ(NotFoundMessage(RpcMethodInformation("IBarRpc", "GetResponse")), "not found route!. IBarRpc/GetResponse");
  EXPECT_EQ(NotFoundMessage(RpcMethodInformation("INoTaskRpc", "GetResponse")),
            "not found route!. INoTaskRpc/GetResponse");
  EXPECT_EQ((RpcRouter::LambdaCaller<FooService, OtherRequest, FooResponse>::Get(kFooRoute)), nullptr);
  EXPECT_EQ((RpcRouter::LambdaCaller<FooService, FooRequest, OtherRequest>::Get(kFooRoute)), nullptr);
  EXPECT_NE((RpcRouter::LambdaCaller<FooService, FooRequest, FooResponse>::Get(kFooRoute)), nullptr);
}

TEST(RpcRouter, OnlySuppliersOfContentsModulesCount) {
  InitializeModules({"listed_services"});
  RpcRouteSuppliers::Register("unlisted_module", "UnlistedFooRoutes", [] { return std::vector{DoublingRoute()}; });
  EXPECT_EQ((RpcRouter::LambdaCaller<FooService, FooRequest, FooResponse>::Get(kFooRoute)), nullptr);
}

// Suppliers registered at start-up stay; a reset drops only the built table,
// which the next use builds again from the modules then listed.
TEST(RpcRouter, AResetKeepsTheSuppliersAndRebuildsTheTable) {
  RpcRouteSuppliers::Register("kept_services", "KeptFooRoutes", [] { return std::vector{DoublingRoute()}; });
  InitializeModules({"kept_services"});
  ASSERT_NE((RpcRouter::LambdaCaller<FooService, FooRequest, FooResponse>::Get(kFooRoute)), nullptr);

  core::ResetAllStatics();
  InitializeModules({"other_services"});
  EXPECT_EQ((RpcRouter::LambdaCaller<FooService, FooRequest, FooResponse>::Get(kFooRoute)), nullptr)
      << "the table of the old modules was dropped";

  core::ResetAllStatics();
  InitializeModules({"kept_services"});
  EXPECT_NE((RpcRouter::LambdaCaller<FooService, FooRequest, FooResponse>::Get(kFooRoute)), nullptr);
}

// A table that cannot be built fails the first use and every later one.
TEST(RpcRouter, ABrokenTableFailsEveryUse) {
  struct Case {
    const char* name;
    bool initialize;
    std::vector<std::vector<RpcRoute>> suppliers;
    std::string message;
  };
  const std::vector<Case> cases{
      {"modules not initialised", false, {{DoublingRoute()}}, "not initialized"},
      {"duplicate across suppliers", true, {{DoublingRoute()}, {DoublingRoute()}},
       "duplicate route: IFooRpc/GetResponse (supplier supplier1)"},
      {"duplicate within a supplier", true, {{DoublingRoute(), DoublingRoute()}},
       "duplicate route: IFooRpc/GetResponse (supplier supplier0)"},
      {"pair without handler", true, {{RpcRoute{"IFooRpc/GetResponse", nullptr}}},
       "route supplier supplier0 gave no handler for IFooRpc/GetResponse"},
  };
  for (std::size_t n = 0; n < cases.size(); ++n) {
    const auto& c = cases[n];
    SCOPED_TRACE(c.name);
    // Suppliers stay registered, so each case lists a module of its own.
    std::string module = "broken_services";
    module.append(std::to_string(n));
    core::ResetAllStatics();
    NimAssembly::RegisterModule(module);
    if (c.initialize) NimAssembly::Initialize();
    for (std::size_t i = 0; i < c.suppliers.size(); ++i) {
      RpcRouteSuppliers::Register(module, "supplier" + std::to_string(i),
                                  [routes = c.suppliers[i]] { return routes; });
    }
    for (int use = 0; use < 2; ++use) {
      try {
        (void)RpcRouter::LambdaCaller<FooService, FooRequest, FooResponse>::Get(kFooRoute);
        ADD_FAILURE() << "use " << use << " did not fail";
      } catch (const core::Exception& error) {
        EXPECT_EQ(error.what(), c.message);
      }
      // Initialising afterwards does not mend a failed table.
      NimAssembly::Initialize();
    }
  }
}

}  // namespace
}  // namespace bc::backend

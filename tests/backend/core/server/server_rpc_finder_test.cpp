#include "backend/core/server/server_rpc_finder.h"

#include <gtest/gtest.h>

#include "backend/core/common/nim_assembly.h"
#include "platform/core/statics.h"

namespace bc::backend {
namespace {

struct IFooRpc : IRpcMarker {
  static constexpr std::string_view InterfaceName = "IFooRpc";
};
struct IBarRpc : IRpcMarker {
  static constexpr std::string_view InterfaceName = "IBarRpc";
};
struct FooRpcSender : IFooRpc {};
struct FooRpcService : IFooRpc {};
struct FooAndBarService : IFooRpc, IBarRpc {};

template <typename T, typename I>
concept Describable = requires { DescribeRpcType<T, I>(std::string(), std::string()); };
static_assert(Describable<FooRpcService, IFooRpc>);
static_assert(!Describable<FooRpcService, IBarRpc>, "a class is described only with contracts it implements");

std::optional<std::string> FoundName(std::string_view interface_name) {
  auto found = ServerRpcFinder().Find(interface_name);
  return found ? std::optional(found->name) : std::nullopt;
}

TEST(ServerRpcFinder, FindsTheFirstServerImplementationInModuleOrder) {
  NimAssembly::RegisterModule("game_services");
  NimAssembly::RegisterModule("game_contracts");
  NimAssembly::Initialize();
  auto contract = DescribeRpcType<IFooRpc, IFooRpc>("game_contracts", "IFooRpc");
  contract.is_interface = true;
  RpcTypeRegistry::Register(contract);
  // Registered first, yet the later module and the sender mark rule both put it behind.
  RpcTypeRegistry::Register(DescribeRpcType<FooAndBarService, IFooRpc, IBarRpc>("game_contracts", "FooAndBarService"));
  RpcTypeRegistry::Register(DescribeRpcType<FooRpcSender, IFooRpc>("game_services", "FooRpcSender", true));
  RpcTypeRegistry::Register(DescribeRpcType<FooRpcService, IFooRpc>("game_services", "FooRpcService"));
  RpcTypeRegistry::Register(DescribeRpcType<FooRpcService, IFooRpc>("outside_module", "Unlisted"));

  EXPECT_EQ(FoundName("IFooRpc"), "FooRpcService");
  EXPECT_EQ(FoundName("IBarRpc"), "FooAndBarService");
  EXPECT_EQ(FoundName("IBazRpc"), std::nullopt);
  EXPECT_EQ(ServerRpcFinder().Find<IFooRpc>()->type, std::type_index(typeid(FooRpcService)));
}

// Registrations stay for the process, so this test lists a module of its own.
TEST(ServerRpcFinder, OnlyASenderGivesNone) {
  NimAssembly::RegisterModule("sender_only_services");
  NimAssembly::Initialize();
  RpcTypeRegistry::Register(DescribeRpcType<FooRpcSender, IFooRpc>("sender_only_services", "FooRpcSender", true));
  EXPECT_EQ(FoundName("IFooRpc"), std::nullopt);
}

TEST(ServerRpcFinder, TypesRegisteredAtStartUpSurviveAReset) {
  RpcTypeRegistry::Register(DescribeRpcType<FooRpcService, IFooRpc>("start_up_services", "StartUpFooService"));
  core::ResetAllStatics();
  NimAssembly::RegisterModule("start_up_services");
  NimAssembly::Initialize();
  EXPECT_EQ(FoundName("IFooRpc"), "StartUpFooService");
}

}  // namespace
}  // namespace bc::backend

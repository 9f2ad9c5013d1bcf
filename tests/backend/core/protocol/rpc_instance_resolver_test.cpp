#include "backend/core/protocol/rpc_instance_resolver.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "backend/core/protocol/rpc_sender_finder.h"
#include "testsupport/recording_backend_connection.h"
#include "testsupport/recording_log_writer.h"

namespace bc::backend {
namespace {

struct IResolverTwoWayRpc : IRpcMarker {
  static constexpr std::string_view InterfaceName = "IResolverTwoWayRpc";
};

struct TwoWayRpcSender final : IResolverTwoWayRpc {
  explicit TwoWayRpcSender(IMessageRequester& /*requester*/) {}
};

// The same class registered with two ways to build it cannot be built.
const RpcSenderRegistration<IResolverTwoWayRpc, TwoWayRpcSender> first_way{"TwoWayRpcSender"};
const RpcSenderRegistration<IResolverTwoWayRpc, TwoWayRpcSender> second_way{"TwoWayRpcSender"};

TEST(RpcInstanceResolver, ASenderWithSeveralConstructorsIsRefusedOnEveryCreate) {
  const testsupport::RecordingRootLogger log;
  testsupport::RecordingBackendConnection connection;
  using Resolver = RpcInstanceResolver<IResolverTwoWayRpc, RpcSenderFinder>;
  EXPECT_EQ(Resolver::Create(connection), nullptr);
  EXPECT_EQ(Resolver::Create(connection), nullptr);
  EXPECT_EQ(log.Messages(), (std::vector<std::string>{"rpc class must have only one constructor. TwoWayRpcSender",
                                                      "rpc class has many constructors. TwoWayRpcSender",
                                                      "rpc class has many constructors. TwoWayRpcSender"}));
}

TEST(RpcSenderRegistry, ASecondClassForOneInterfaceIsRefused) {
  auto& registry = RpcSenderRegistry::Instance();
  const auto build = [](IMessageRequester&) -> std::shared_ptr<IRpcMarker> { return nullptr; };
  registry.Register("IResolverTakenRpc", "TakenRpcSender", build);
  EXPECT_THROW(registry.Register("IResolverTakenRpc", "OtherRpcSender", build), std::logic_error);
  const auto found = registry.Find("IResolverTakenRpc");
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->name, "TakenRpcSender");
}

}  // namespace
}  // namespace bc::backend

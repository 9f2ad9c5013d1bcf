/*
 * Tests how a sender class is found for an RPC interface and built for a connection. Registrations
 * go into one shared registry under the interface name, with a class name, a type that identifies
 * the constructor, and a function that builds the sender. The resolver builds a sender only if its
 * class has a single distinct constructor; otherwise it logs and returns null. Nothing here takes
 * registrations out again, so each test uses an interface name of its own.
 */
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

// The second constructor needs a retry count as well, so the two have different signatures.
struct TwoWayRpcSender final : IResolverTwoWayRpc {
  explicit TwoWayRpcSender(IMessageRequester& /*requester*/) {}
  TwoWayRpcSender(IMessageRequester& /*requester*/, int /*retries*/) {}
};

struct IResolverTwiceRpc : IRpcMarker {
  static constexpr std::string_view InterfaceName = "IResolverTwiceRpc";
};

struct TwiceRegisteredRpcSender final : IResolverTwiceRpc {
  explicit TwiceRegisteredRpcSender(IMessageRequester& /*requester*/) {}
};

// As if one registration were compiled into two files.
const RpcSenderRegistration<IResolverTwiceRpc, TwiceRegisteredRpcSender> first_copy{"TwiceRegisteredRpcSender"};
// Both objects are built at namespace scope, before the test body asks for the interface.
const RpcSenderRegistration<IResolverTwiceRpc, TwiceRegisteredRpcSender> second_copy{"TwiceRegisteredRpcSender"};

TEST(RpcInstanceResolver, ARegistrationSeenTwiceIsStillOneConstructor) {
  const testsupport::RecordingRootLogger log;
  testsupport::RecordingBackendConnection connection;
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // arguments.
  EXPECT_NE((RpcInstanceResolver<IResolverTwiceRpc, RpcSenderFinder>::Create(connection)), nullptr);
  EXPECT_EQ(log.Messages(), std::vector<std::string>{});
}

TEST(RpcInstanceResolver, ASenderWithSeveralConstructorsIsRefusedOnEveryCreate) {
  // The class registers two different ways to build it.
  auto& registry = RpcSenderRegistry::Instance();
  // Inside typeid this is a function type, not a call. Its parameters are what tell the two
  // registrations apart, since the interface and class names are the same.
  registry.Register("IResolverTwoWayRpc", "TwoWayRpcSender", typeid(TwoWayRpcSender(IMessageRequester&)),
                    [](IMessageRequester& requester) -> std::shared_ptr<IRpcMarker> {
                      return std::make_shared<TwoWayRpcSender>(requester);
                    });
  registry.Register("IResolverTwoWayRpc", "TwoWayRpcSender", typeid(TwoWayRpcSender(IMessageRequester&, int)),
                    [](IMessageRequester& requester) -> std::shared_ptr<IRpcMarker> {
                      return std::make_shared<TwoWayRpcSender>(requester, 3);
                    });
  // Recording starts after both registrations, so the messages checked below come from the Create
  // calls.
  const testsupport::RecordingRootLogger log;
  testsupport::RecordingBackendConnection connection;
  using Resolver = RpcInstanceResolver<IResolverTwoWayRpc, RpcSenderFinder>;
  EXPECT_EQ(Resolver::Create(connection), nullptr);
  EXPECT_EQ(Resolver::Create(connection), nullptr);
  // Two calls give three messages: the rule is logged once, the refusal on each call. An earlier
  // Create for this interface would therefore change the list.
  EXPECT_EQ(log.Messages(), (std::vector<std::string>{"rpc class must have only one constructor. TwoWayRpcSender",
                                                      "rpc class has many constructors. TwoWayRpcSender",
                                                      "rpc class has many constructors. TwoWayRpcSender"}));
}

TEST(RpcSenderRegistry, ASecondClassForOneInterfaceIsRefused) {
  auto& registry = RpcSenderRegistry::Instance();
  // The builder is never run, because this test goes no further than the registry.
  const auto build = [](IMessageRequester&) -> std::shared_ptr<IRpcMarker> { return nullptr; };
  // Both calls use the same signature, so the different class name is the only cause of the
  // refusal.
  const std::type_index signature = typeid(void(IMessageRequester&));
  registry.Register("IResolverTakenRpc", "TakenRpcSender", signature, build);
  EXPECT_THROW(registry.Register("IResolverTakenRpc", "OtherRpcSender", signature, build), std::logic_error);
  // The refused call must leave the first registration in place.
  const auto found = registry.Find("IResolverTakenRpc");
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->name, "TakenRpcSender");
}

}  // namespace
}  // namespace bc::backend

#include "backend/core/connection/nimbrel_client.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testsupport/main_thread_pump.h"
#include "testsupport/recording_backend_connection.h"
#include "testsupport/recording_log_writer.h"

namespace bc::backend {
namespace {

struct IFacadeFooRpc : IRpcMarker {
  static constexpr std::string_view InterfaceName = "IFacadeFooRpc";
};

struct FacadeFooRpcSender final : IFacadeFooRpc {
  explicit FacadeFooRpcSender(IMessageRequester& requester_) : requester(&requester_) {}
  IMessageRequester* requester;
};

const RpcSenderRegistration<IFacadeFooRpc, FacadeFooRpcSender> foo_registration{"FacadeFooRpcSender"};

// Nothing registers a sender for this one.
struct IFacadeUnsentRpc : IRpcMarker {
  static constexpr std::string_view InterfaceName = "IFacadeUnsentRpc";
};

struct ClientOverRecorder {
  ClientOverRecorder() : ClientOverRecorder(std::make_unique<testsupport::RecordingBackendConnection>()) {}
  explicit ClientOverRecorder(std::unique_ptr<testsupport::RecordingBackendConnection> owned)
      : connection(owned.get()), client(std::move(owned)) {}

  testsupport::RecordingBackendConnection* connection;
  NimbrelClient client;
};

TEST(NimbrelClient, GetBuildsOneSenderPerClientOverItsOwnConnection) {
  ClientOverRecorder first;
  ClientOverRecorder second;
  const auto sender = first.client.Get<IFacadeFooRpc>();
  ASSERT_NE(sender, nullptr);
  EXPECT_EQ(first.client.Get<IFacadeFooRpc>(), sender);
  const auto other = second.client.Get<IFacadeFooRpc>();
  ASSERT_NE(other, nullptr);
  EXPECT_NE(other, sender);
  EXPECT_EQ(std::dynamic_pointer_cast<FacadeFooRpcSender>(sender)->requester, first.connection);
  EXPECT_EQ(std::dynamic_pointer_cast<FacadeFooRpcSender>(other)->requester, second.connection);
}

TEST(NimbrelClient, SendersAndScopesKeepTheConnectionAfterTheClientIsGone) {
  bool destroyed = false;
  auto owned = std::make_unique<testsupport::RecordingBackendConnection>();
  owned->destroyed = &destroyed;
  testsupport::RecordingBackendConnection* const connection = owned.get();
  auto client = std::make_unique<NimbrelClient>(std::move(owned));
  auto sender = client->Get<IFacadeFooRpc>();
  auto scope = client->DisablePingPongScope();
  client.reset();
  ASSERT_FALSE(destroyed) << "the sender and the scope still use the connection";

  EXPECT_EQ(std::dynamic_pointer_cast<FacadeFooRpcSender>(sender)->requester, connection);
  scope.reset();
  EXPECT_EQ(connection->ping_pong_checks, (std::vector<bool>{false, true}));
  EXPECT_FALSE(destroyed);
  sender.reset();
  EXPECT_TRUE(destroyed) << "the last holder lets the connection go";
}

TEST(NimbrelClient, AMissingSenderIsReportedOnceAndLaterGetsAreSilent) {
  const testsupport::RecordingRootLogger log;
  const std::string not_found = "not found rpc class. interface! IFacadeUnsentRpc, finder:RpcSenderFinder";
  const std::string factory_null = "resolver factory is null. IFacadeUnsentRpc, finder:RpcSenderFinder";
  ClientOverRecorder first;
  EXPECT_EQ(first.client.Get<IFacadeUnsentRpc>(), nullptr);
  EXPECT_EQ(log.Messages(), (std::vector<std::string>{not_found, factory_null}));
  EXPECT_EQ(first.client.Get<IFacadeUnsentRpc>(), nullptr);
  EXPECT_EQ(log.Messages().size(), 2U) << "a second Get on the same client writes nothing";

  // The lookup is kept for the process; each new client builds (and is refused) once.
  ClientOverRecorder second;
  EXPECT_EQ(second.client.Get<IFacadeUnsentRpc>(), nullptr);
  EXPECT_EQ(log.Messages(), (std::vector<std::string>{not_found, factory_null, factory_null}));
}

TEST(NimbrelClient, ForwardsToTheConnection) {
  ClientOverRecorder c;
  EXPECT_FALSE(c.client.IsConnected());
  auto init = c.client.InitializeAsync(nullptr, LoginOption{});
  ASSERT_TRUE(testsupport::PumpMainThreadUntilComplete(init));
  EXPECT_EQ(init.Result(), NimbrelErrorCode::Success);
  EXPECT_TRUE(c.client.IsConnected());

  c.connection->login_result.response.errorCode = 12;
  auto login = c.client.LoginAsync(AccountContext{});
  ASSERT_TRUE(testsupport::PumpMainThreadUntilComplete(login));
  EXPECT_EQ(login.Result().response.errorCode, 12);

  {
    const auto outer = c.client.DisablePingPongScope();
    {
      const auto inner = c.client.DisablePingPongScope();
    }
    EXPECT_EQ(c.connection->ping_pong_checks, (std::vector<bool>{false, false, true}))
        << "one scope still open keeps the check off";
  }
  EXPECT_EQ(c.connection->ping_pong_checks, (std::vector<bool>{false, false, true, true}));

  c.client.ReleaseConnection(false);
  EXPECT_EQ(c.connection->release_settings, (std::vector<bool>{false}));
  const ConnectionLoopDelays delays{std::chrono::milliseconds(1), std::chrono::milliseconds(2),
                                    std::chrono::milliseconds(3), std::chrono::milliseconds(4)};
  c.client.SetDelay_Test(delays);
  ASSERT_TRUE(c.connection->delays.has_value());
  EXPECT_EQ(c.connection->delays->pong, std::chrono::milliseconds(4));

  auto close = c.client.CloseAsync();
  ASSERT_TRUE(testsupport::PumpMainThreadUntilComplete(close));
  EXPECT_FALSE(c.client.IsConnected());
  EXPECT_EQ(c.connection->calls, (std::vector<std::string>{"InitializeAsync", "RequestLogin", "CloseAsync"}));
}

}  // namespace
}  // namespace bc::backend

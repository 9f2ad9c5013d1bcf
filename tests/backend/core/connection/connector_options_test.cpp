#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/errors.h"
#include "testsupport/test_certificates.h"
#include "tests/backend/core/connection/connector_fixture.h"

namespace bc::backend {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;

class ConnectorOptionsTest : public ConnectorFixture {
 protected:
  // The message of the argument error the init failed with; empty when it
  // succeeded (and then the result is Success).
  std::string InitError(LoginOption option) {
    const auto init = InitAsync(std::move(option));
    if (!PumpUntil([&init] { return init.IsCompleted(); }, "InitializeAsync")) return "no completion";
    try {
      EXPECT_EQ(init.Result(), NimbrelErrorCode::Success);
    } catch (const core::ArgumentException& error) {
      return error.what();
    }
    return "";
  }
};

TEST_F(ConnectorOptionsTest, TimeoutsBelowTheirFloorsAreArgumentErrorsAndOpenNothing) {
  const std::string short_connect = "Too short connect timeout. Ping-pong interval is 1 second.";
  const std::string short_release =
      "Too short release connection timeout causes performance slow down and bad user experience.";
  struct Case {
    TimeoutOption connect;
    TimeoutOption release;
    std::string error;  // empty: accepted
  };
  const std::vector<Case> cases{
      {{1, 2}, {1, 0}, short_connect}, {{1, 3}, {1, 0}, ""}, {{1, 5}, {1, 0}, ""},
      {{1, 5}, {1, 5}, ""},            {{1, 5}, {1, 4}, short_release}, {{1, 5}, {1, -1}, short_release},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("connect " + c.connect.ToString() + ", release " + c.release.ToString());
    const int connections_before = fake.Connections();
    const std::string error = InitError(MakeOption(c.connect, c.release));
    if (c.error.empty()) {
      EXPECT_EQ(error, "");
      EXPECT_TRUE(fake.WaitUntil([&] { return fake.Connections() == connections_before + 1; }));
    } else {
      EXPECT_THAT(error, HasSubstr(c.error));
      EXPECT_FALSE(connector->IsSocketOpen());
      EXPECT_EQ(fake.Connections(), connections_before);
    }
    ReplaceConnector();
  }
}

TEST_F(ConnectorOptionsTest, ThePingEnvelopeIsFramedByTheRaisedThreshold) {
  struct Case {
    std::int32_t threshold;
    FrameKind ping_kind;  // the 81-character ping against the threshold (raised to 50 from 1..49)
  };
  const std::vector<Case> cases{{10, FrameKind::Binary}, {400, FrameKind::Text}};
  for (const auto& c : cases) {
    SCOPED_TRACE("threshold " + std::to_string(c.threshold));
    const std::size_t seen_before = fake.Received().size();
    ASSERT_EQ(Await(InitAsync(MakeOption({1, 5}, {1, 0}, c.threshold)), "InitializeAsync"), NimbrelErrorCode::Success);
    std::optional<testsupport::ReceivedFrame> ping;
    const auto find_ping = [&] {
      const auto received = fake.Received();
      for (std::size_t i = seen_before; i < received.size(); ++i) {
        if (received[i].envelope && received[i].envelope->methodInfo.ToString() == "builtin/ping") {
          ping = received[i];
          return true;
        }
      }
      return false;
    };
    // Pings go out once a second of the connector's clock while nothing else is sent.
    ASSERT_TRUE(AdvanceUntil(find_ping, 200ms, "a ping at the fake"));
    EXPECT_EQ(ping->kind, c.ping_kind);
    EXPECT_EQ(ping->envelope->requestJson, std::nullopt);
    ReplaceConnector();
  }
}

TEST_F(ConnectorOptionsTest, AHostWithPathAndQueryConnectsAtTheConnectRoute) {
  auto option = MakeOption();
  option.host = fake.Host() + "/game/v2?region=kr";
  ASSERT_EQ(Await(InitAsync(option), "InitializeAsync"), NimbrelErrorCode::Success);
  ASSERT_TRUE(fake.WaitUntil([&] { return fake.Connections() == 1; }));
  EXPECT_EQ(fake.UpgradeTargets(), (std::vector<std::string>{"/websocket/connect"}));
}

TEST_F(ConnectorOptionsTest, ASecondInitWhileOpenIsAlreadyConnectedOverTheSameConnection) {
  OpenAndLogIn();
  EXPECT_EQ(Await(InitAsync(), "second InitializeAsync"), NimbrelErrorCode::AlreadyConnected);
  EXPECT_TRUE(connector->IsSocketOpen());
  EXPECT_EQ(fake.Connections(), 1);
  // The loops still carry calls over the first socket.
  EXPECT_EQ(ErrorCodeOf(Await(Call("IOptionsRpc/Any", "{}"), "a call after the second init")), 0);
  EXPECT_EQ(fake.Connections(), 1);
}

TEST_F(ConnectorOptionsTest, AConnectThatCannotCompleteFailsWithItsReason) {
  // A port nobody listens on any more.
  auto gone = std::make_unique<testsupport::FakeBackendServer>();
  const std::string dead_host = gone->Host();
  gone.reset();

  auto dead = MakeOption();
  dead.host = dead_host;
  EXPECT_EQ(Await(InitAsync(dead), "InitializeAsync on a dead port"), NimbrelErrorCode::FailedConnect);
  EXPECT_TRUE(Logged("WebSocket connect failed. ")) << ::testing::PrintToString(LogMessages());
  EXPECT_FALSE(Logged("Connect timed out. "));
  EXPECT_FALSE(connector->IsSocketOpen());

  // The handshake never gets an answer: the connect's own time limit on the
  // connector's clock ends it.
  fake.StallHandshakes(true);
  const auto stalled = InitAsync(MakeOption({1, 3}, {1, 0}));
  ASSERT_TRUE(AdvanceUntil([&] { return stalled.IsCompleted(); }, 250ms, "InitializeAsync on a stalled handshake"));
  EXPECT_EQ(stalled.Result(), NimbrelErrorCode::FailedConnect);
  EXPECT_TRUE(Logged("Connect timed out. ")) << ::testing::PrintToString(LogMessages());
  EXPECT_FALSE(connector->IsSocketOpen());
  EXPECT_EQ(fake.Connections(), 0);
}

TEST_F(ConnectorOptionsTest, WssNeedsACertificateForTheDialledHost) {
  const auto certificates = testsupport::MakeTestCertificates();
  struct Case {
    const char* name;
    const testsupport::TestCertificate& leaf;
    NimbrelErrorCode expected;
  };
  // The accepted case first: the log is shared by both.
  const std::vector<Case> cases{
      {"certificate for the loopback host", certificates.loopback, NimbrelErrorCode::Success},
      {"certificate for another name", certificates.other_name, NimbrelErrorCode::FailedConnect},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::FakeBackendServer secure(testsupport::FakeBackendOptions{c.leaf});
    secure.AcceptToken(kToken);
    net::WebSocketOptions socket_options;
    socket_options.tls = testsupport::ClientTlsTrusting(certificates.authority.certificate_pem);
    Connector wss(tokens, clock, socket_options);
    auto option = MakeOption();
    option.host = secure.Host();
    ASSERT_EQ(option.host.rfind("wss://", 0), 0U);
    EXPECT_EQ(Await(wss.InitializeAsync(logger, option), "InitializeAsync over wss"), c.expected);
    if (c.expected == NimbrelErrorCode::Success) {
      EXPECT_EQ(Await(wss.RequestLogin(ContextWith(kToken)), "login over wss").response.errorCode, 0);
      EXPECT_EQ(ErrorCodeOf(Await(wss.RequestJsonAsync(RpcMethodInformation("IOptionsRpc", "Any"), "{}"),
                                  "a call over wss")),
                0);
      EXPECT_FALSE(Logged("WebSocket connect failed. "));
    } else {
      EXPECT_TRUE(Logged("WebSocket connect failed. ")) << ::testing::PrintToString(LogMessages());
      EXPECT_FALSE(wss.IsSocketOpen());
      EXPECT_EQ(secure.Connections(), 0);
    }
    Await(wss.CloseAsync(), "CloseAsync over wss");
  }
}

}  // namespace
}  // namespace bc::backend

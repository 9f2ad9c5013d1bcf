#include <gtest/gtest.h>

#include "platform/relay/relay_client.h"
#include "tests/platform/relay/relay_fixture.h"

namespace bc::relay::testing {
namespace {

using ClientConnectionTest = RelayTest;

struct RegionCase {
  std::string Asked;
  std::string Served;  // empty: refused
};

// An empty region means the server's first; an unknown one ends the
// connection with invalid region.
TEST_P(ClientConnectionTest, RegionsAreServedOrRefused) {
  for (const RegionCase& c : {RegionCase{"", "kr"}, RegionCase{"us", "us"}, RegionCase{"zz", ""}}) {
    TestClient& t = AddClient("u-" + c.Asked);
    ASSERT_TRUE(t.client.Connect(Settings(c.Asked)));
    ASSERT_TRUE(ServiceUntil([&] { return t.recorder.Connected || !t.recorder.Disconnects.empty(); })) << c.Asked;
    if (c.Served.empty()) {
      EXPECT_EQ(t.recorder.Disconnects, std::vector<DisconnectCause>{DisconnectCause::InvalidRegion});
      EXPECT_EQ(t.client.State(), ClientState::Disconnected);
    } else {
      EXPECT_EQ(t.client.CloudRegion(), c.Served);
      EXPECT_TRUE(t.client.IsConnectedAndReady());
    }
  }
}

// The validator sees the auth parameters (the access token among them);
// a refusal, or the refuse-all switch, is invalid authentication.
TEST_P(ClientConnectionTest, RefusedAuthenticationDisconnectsWithInvalidAuthentication) {
  Server().SetAuthValidator([](const AuthValues& values) {
    auto it = values.Parameters.find("token");
    return it != values.Parameters.end() && it->second == "good";
  });
  TestClient& good = AddClient("good");
  good.client.SetAuthValues(AuthValues{"good", {{"token", "good"}}});
  TestClient& bad = AddClient("bad");
  bad.client.SetAuthValues(AuthValues{"bad", {{"token", "stolen"}}});
  EXPECT_TRUE(ConnectClient(good, Settings()));
  ASSERT_TRUE(bad.client.Connect(Settings()));
  ASSERT_TRUE(ServiceUntil([&] { return !bad.recorder.Disconnects.empty(); }));
  EXPECT_EQ(bad.recorder.Log, (std::vector<std::string>{"auth failed", "disconnected InvalidAuthentication"}));

  Server().RefuseAuthentication(true);
  good.client.Disconnect();
  Settle();
  good.recorder.Disconnects.clear();
  ASSERT_TRUE(good.client.Reconnect());
  ASSERT_TRUE(ServiceUntil([&] { return !good.recorder.Disconnects.empty(); }));
  EXPECT_EQ(good.recorder.Disconnects.back(), DisconnectCause::InvalidAuthentication);
  EXPECT_EQ(Server().ConnectionCount(), 0u);
}

// Operations only queue: every callback comes from Service.
TEST_P(ClientConnectionTest, CallbacksAreRaisedOnlyInService) {
  TestClient& t = AddClient("a");
  ASSERT_TRUE(t.client.Connect(Settings()));
  EXPECT_FALSE(t.client.Connect(Settings())) << "a second connect while connecting";
  EXPECT_TRUE(t.recorder.Log.empty());
  ASSERT_TRUE(ServiceUntil([&] { return t.recorder.Connected; }));
  ASSERT_TRUE(t.client.OpCreateRoom(MatchRoom()));
  EXPECT_FALSE(t.client.OpJoinRoom(MatchRoom())) << "a room operation while one is pending";
  t.client.Disconnect();
  EXPECT_EQ(t.recorder.Log, std::vector<std::string>{"master"});
  EXPECT_EQ(t.client.State(), ClientState::Disconnected);
  Settle();
  EXPECT_EQ(t.recorder.Log, (std::vector<std::string>{"master", "disconnected DisconnectMessage"}));
  EXPECT_FALSE(t.client.OpCreateRoom(MatchRoom())) << "a room operation while disconnected";
}

// A target removed by another during a pass hears nothing more of it.
TEST_P(ClientConnectionTest, RemovedTargetHearsNothingEvenInTheSamePass) {
  TestClient& t = AddClient("a");
  Recorder second;
  struct Remover : IRelayCallbacks {
    RelayClient* Client = nullptr;
    IRelayCallbacks* Victim = nullptr;
    void OnConnectedToMaster() override { Client->RemoveCallbackTarget(Victim); }
  } remover;
  remover.Client = &t.client;
  remover.Victim = &second;
  t.client.RemoveCallbackTarget(&t.recorder);
  t.client.AddCallbackTarget(&remover);
  t.client.AddCallbackTarget(&second);
  t.client.AddCallbackTarget(&second);
  t.client.AddCallbackTarget(&t.recorder);
  ASSERT_TRUE(ConnectClient(t, Settings()));
  EXPECT_TRUE(second.Log.empty());
}

// The end of a connection is reported once, before anything of the next:
// DisconnectAsync waits for the report, and a connection made right after
// a disconnect never hears the old cause.
TEST_P(ClientConnectionTest, DisconnectIsReportedOnceBeforeTheNextConnection) {
  TestClient& t = Connected("a");
  auto disconnected = t.client.DisconnectAsync();
  EXPECT_FALSE(disconnected.IsCompleted()) << "completed before OnDisconnected";
  t.client.Service();
  EXPECT_TRUE(disconnected.IsCompleted());
  EXPECT_EQ(t.recorder.Disconnects.size(), 1u);
  EXPECT_TRUE(t.client.DisconnectAsync().IsCompleted()) << "nothing left to report";

  ASSERT_TRUE(ConnectClient(t, Settings()));
  t.recorder.Log.clear();
  t.client.Disconnect();
  ASSERT_TRUE(t.client.Connect(Settings()));
  Recorder newcomer;  // subscribes for the new connection only, as a pending connect does
  t.client.AddCallbackTarget(&newcomer);
  ASSERT_TRUE(ServiceUntil([&] { return t.recorder.Connected; }));
  Settle();
  EXPECT_EQ(t.recorder.Log, (std::vector<std::string>{"disconnected DisconnectMessage", "master"}));
  EXPECT_EQ(newcomer.Log, std::vector<std::string>{"master"});
  EXPECT_TRUE(t.client.IsConnectedAndReady());
}

TEST_P(ClientConnectionTest, MissingServerIsReportedInService) {
  TestClient& t = AddClient("a");
  ASSERT_TRUE(t.client.Connect(AppSettings{"app", "1.0", "", "inproc://no-such-relay"}));
  EXPECT_TRUE(t.recorder.Disconnects.empty());
  Settle();
  EXPECT_EQ(t.recorder.Disconnects, std::vector<DisconnectCause>{DisconnectCause::ExceptionOnConnect});
}

INSTANTIATE_TEST_SUITE_P(Transports, ClientConnectionTest, ::testing::Values(Transport::InProcess, Transport::Tcp),
                         TransportName);

}  // namespace
}  // namespace bc::relay::testing

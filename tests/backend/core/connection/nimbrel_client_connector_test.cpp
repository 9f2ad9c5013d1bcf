#include "backend/core/connection/nimbrel_client.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/backend/core/connection/connector_fixture.h"

namespace bc::backend {
namespace {

// The facade over the real connection, against the loopback fake.
class NimbrelClientConnectorTest : public ConnectorFixture {
 protected:
  NimbrelClient client{std::move(connector)};

  ~NimbrelClientConnectorTest() override {
    const auto closing = client.CloseAsync();
    PumpUntil([&closing] { return closing.IsCompleted(); }, "CloseAsync at tear-down");
  }

  void OpenAndLogInThroughTheClient() {
    ASSERT_EQ(Await(client.InitializeAsync(logger, MakeOption()), "InitializeAsync"), NimbrelErrorCode::Success);
    ASSERT_EQ(Await(client.LoginAsync(ContextWith(kToken)), "LoginAsync").response.errorCode, 0);
  }
};

TEST_F(NimbrelClientConnectorTest, IsConnectedOnlyBetweenInitAndClose) {
  EXPECT_FALSE(client.IsConnected());
  OpenAndLogInThroughTheClient();
  EXPECT_TRUE(client.IsConnected());
  Await(client.CloseAsync(), "CloseAsync");
  EXPECT_FALSE(client.IsConnected());
  ASSERT_TRUE(fake.WaitUntil([&] { return fake.LastClientClose().has_value(); }));
}

TEST_F(NimbrelClientConnectorTest, AThrowingDisconnectCallbackIsLoggedAndTheReconnectStillArrives) {
  OpenAndLogInThroughTheClient();
  callbacks.ThrowOnNextDisconnect();
  fake.DropConnection();

  ASSERT_TRUE(PumpUntil([&] { return callbacks.Events().size() >= 2; }, "disconnect and reconnect events"));
  EXPECT_EQ(callbacks.Texts(), (std::vector<std::string>{"disconnect NetworkError true", "reconnect 0"}));
  EXPECT_TRUE(Logged("onDisconnect failed!")) << ::testing::PrintToString(LogMessages());
  EXPECT_TRUE(client.IsConnected());
  EXPECT_EQ(fake.Connections(), 2);
}

}  // namespace
}  // namespace bc::backend

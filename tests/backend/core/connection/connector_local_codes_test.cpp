#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/core/connection/nimbrel_client.h"
#include "platform/async/main_thread_context.h"
#include "tests/backend/core/connection/connector_fixture.h"

namespace bc::backend {
namespace {

using namespace std::chrono_literals;

constexpr const char* kEchoRoute = "ILocalRpc/Echo";

class ConnectorLocalCodesTest : public ConnectorFixture {
 protected:
  ConnectorLocalCodesTest() { EchoOn(kEchoRoute); }

  static std::string AnswerFor(int n) { return EchoAnswer(std::to_string(n)); }

  // Calls the echo route with 1..count once all of them are at the fake.
  // Requests are numbered by the fake from the login (1), so these are
  // requests first..first+count-1.
  std::vector<async::Task<std::optional<std::string>>> CallsAtTheFake(int count) {
    std::vector<async::Task<std::optional<std::string>>> calls;
    for (int n = 1; n <= count; ++n) calls.push_back(Call(kEchoRoute, std::to_string(n)));
    PumpUntil(
        [&] {
          int echoes = 0;
          for (const auto& frame : fake.Received()) {
            echoes += frame.envelope && frame.envelope->methodInfo.ToString() == kEchoRoute ? 1 : 0;
          }
          return echoes == count;
        },
        "every call at the fake");
    return calls;
  }

  std::vector<int> CodesOf(const std::vector<async::Task<std::optional<std::string>>>& calls) {
    PumpUntil(
        [&] {
          for (const auto& call : calls) {
            if (!call.IsCompleted()) return false;
          }
          return true;
        },
        "every call answered");
    std::vector<int> codes;
    for (const auto& call : calls) codes.push_back(call.IsCompleted() ? ErrorCodeOf(call.Result()) : -2);
    return codes;
  }
};

TEST_F(ConnectorLocalCodesTest, BeforeInitCallsAndLoginAreNotConnected) {
  EXPECT_EQ(Await(Call(kEchoRoute, "1"), "a call before init"), R"({"errorCode":1})");
  const AccountContext context = ContextWith(kToken);
  const auto login = Await(connector->RequestLogin(context), "a login before init");
  EXPECT_EQ(login.response.errorCode, 1);
  EXPECT_EQ(login.context, context);
  EXPECT_EQ(fake.Connections(), 0);
  EXPECT_TRUE(fake.Received().empty());
}

TEST_F(ConnectorLocalCodesTest, ALateAnswerIsConsumedByTheTimedOutCallAndTheNextGetsItsOwn) {
  OpenAndLogIn();
  fake.DelayAnswer(2, 1500ms);
  const auto late = Call(kEchoRoute, "1");
  ASSERT_TRUE(PumpUntil([&] { return fake.Received().size() >= 2; }, "the delayed call at the fake"));
  // The connector's response time-out (connect.timeoutSec 5) runs on its own clock.
  ASSERT_TRUE(AdvanceUntil([&] { return late.IsCompleted(); }, 250ms, "the response time-out"));
  EXPECT_EQ(ErrorCodeOf(late.Result()), 18);

  EXPECT_EQ(Await(Call(kEchoRoute, "2"), "the call after the time-out"), AnswerFor(2));
  EXPECT_EQ(Await(Call(kEchoRoute, "3"), "the call after that"), AnswerFor(3));
  EXPECT_EQ(fake.Connections(), 1);
}

TEST_F(ConnectorLocalCodesTest, ServerErrorCodesPassThroughUnchanged) {
  fake.SetLoginErrorCode(12);
  fake.On("ILocalRpc/Refused", [](const std::optional<std::string>&) { return std::string(R"({"errorCode":12})"); });
  ASSERT_EQ(Await(InitAsync(), "InitializeAsync"), NimbrelErrorCode::Success);
  EXPECT_EQ(Await(connector->RequestLogin(ContextWith(kToken)), "the refused login").response.errorCode, 12);
  EXPECT_EQ(Await(Call("ILocalRpc/Refused", "{}"), "the refused call"), R"({"errorCode":12})");
}

class ConnectorLoginAnswerTest : public ConnectorLocalCodesTest,
                                 public ::testing::WithParamInterface<const char*> {};

// A bare code looks like the texts the connection makes for itself, but only
// those it made may pass as their own codes.
TEST_P(ConnectorLoginAnswerTest, AnAnswerWithoutAResponseObjectIsLoginFailed) {
  fake.WithholdAnswer(1);  // the login, answered below
  ASSERT_EQ(Await(InitAsync(), "InitializeAsync"), NimbrelErrorCode::Success);
  const auto login = connector->RequestLogin(ContextWith(kToken));
  ASSERT_TRUE(PumpUntil([&] { return !fake.Received().empty(); }, "the login at the fake"));
  fake.PushEnvelope(0, std::string(GetParam()));
  EXPECT_EQ(Await(login, "the login").response.errorCode, static_cast<int>(NimbrelErrorCode::LoginFailed));
}

INSTANTIATE_TEST_SUITE_P(Answers, ConnectorLoginAnswerTest,
                         ::testing::Values(R"({"errorCode":12})", R"({"errorCode":16})", R"({"response":5})"));

TEST_F(ConnectorLocalCodesTest, ADroppedConnectionFailsCallsInFlightAndTheReconnectCarriesTheNext) {
  OpenAndLogIn();
  fake.WithholdAnswer(2);
  fake.WithholdAnswer(3);
  const auto in_flight = CallsAtTheFake(2);
  fake.DropConnection();
  EXPECT_EQ(CodesOf(in_flight), (std::vector<int>{16, 16}));

  ASSERT_TRUE(PumpUntil([&] { return callbacks.Events().size() >= 2; }, "disconnect and reconnect events"));
  EXPECT_EQ(callbacks.Texts(), (std::vector<std::string>{"disconnect NetworkError true", "reconnect 0"}));
  EXPECT_EQ(Await(Call(kEchoRoute, "7"), "the call after the reconnect"), AnswerFor(7));
  EXPECT_EQ(fake.Connections(), 2);
  EXPECT_EQ(fake.LoginTokens(), (std::vector<std::string>{kToken, kToken})) << "the cached token, no reissue";
  EXPECT_EQ(tokens->Reissues(), 0);
}

TEST_F(ConnectorLocalCodesTest, ClosingWithCallsInFlightAbortsThemQuietly) {
  OpenAndLogIn();
  fake.WithholdAnswer(2);
  fake.WithholdAnswer(3);
  const auto in_flight = CallsAtTheFake(2);
  Await(connector->CloseAsync(), "CloseAsync");
  EXPECT_EQ(CodesOf(in_flight), (std::vector<int>{17, 17}));
  EXPECT_FALSE(connector->IsSocketOpen());

  ASSERT_TRUE(fake.WaitUntil([&] { return fake.LastClientClose().has_value(); }));
  EXPECT_EQ(fake.LastClientClose()->code, 1000);
  EXPECT_EQ(fake.LastClientClose()->description, "");
  // Whatever the loops posted has run by now; a client close raises nothing.
  PumpUntil([] { return async::MainThreadContext::Instance().PendingCount() == 0; }, "a drained main thread");
  EXPECT_TRUE(callbacks.Texts().empty()) << ::testing::PrintToString(callbacks.Texts());
  EXPECT_EQ(fake.Connections(), 1);
}

TEST_F(ConnectorLocalCodesTest, ACallLeftQueuedByAnEndedConnectionIsAbortedWhenANewOneOpens) {
  // An idle release with no retries ends the connection; a call made after it
  // stays queued with nobody to send it.
  OpenAndLogIn(MakeOption({1, 5}, {0, 5}));
  const auto no_liveness_check = DisablePingPong();
  ASSERT_TRUE(AdvanceUntil([&] { return !callbacks.Events().empty(); }, 50ms, "the idle release"));
  const auto leftover = Call(kEchoRoute, "1");

  ASSERT_EQ(Await(InitAsync(), "InitializeAsync after the release"), NimbrelErrorCode::Success);
  EXPECT_EQ(Await(leftover, "the leftover call"), R"({"errorCode":17})");
  EXPECT_EQ(Await(connector->RequestLogin(ContextWith(kToken)), "the new login").response.errorCode, 0);
  EXPECT_EQ(Await(Call(kEchoRoute, "2"), "a call over the new connection"), AnswerFor(2));
  EXPECT_EQ(fake.Connections(), 2);
}

}  // namespace
}  // namespace bc::backend

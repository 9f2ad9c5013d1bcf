// The reconnect login on a fresh socket to the loopback fake backend: which
// message is its answer, and how refusals, closes and silence end it.
#include "backend/core/connection/reconnect_login.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/core/protocol/login_records.h"
#include "backend/core/protocol/record_json.h"
#include "platform/async/cancellation_token_source.h"
#include "platform/core/errors.h"
#include "testsupport/fake_backend_server.h"
#include "testsupport/main_thread_pump.h"

namespace bc::backend {
namespace {

using testsupport::FakeBackendServer;

constexpr auto kWait = std::chrono::seconds(10);
constexpr std::int32_t kTextUpToLarge = 100'000;

template <typename T>
decltype(auto) Await(const async::Task<T>& task) {
  EXPECT_TRUE(testsupport::PumpMainThreadUntilComplete(task, kWait)) << "no end in time";
  return task.Result();
}

NimWebSocketRpcRequest LoginWith(const std::string& token) {
  LoginRequest request;
  request.context.accountId = "account-1";
  request.context.credentials = token;
  return {{"IAccountRpc", "Login"}, ToJsonText(request)};
}

// An envelope as the fake would write it, with `response_json` as its record.
std::string Envelope(int type, const std::string& response_json) {
  return core::Json{{"type", type}, {"responseJson", response_json}}.dump();
}

// A fresh socket to a fake that accepts "good", with the notifications the
// login raises recorded.
struct Session {
  FakeBackendServer fake;
  net::WebSocketClient socket;
  std::shared_ptr<NimbrelCallback> callback = std::make_shared<NimbrelCallback>();
  CallbackEvents events{callback, nullptr};
  std::vector<std::string> notified;

  Session() {
    fake.AcceptToken("good");
    callback->onNotify.Add([this](std::string payload) -> async::Task<void> {
      notified.push_back(std::move(payload));
      co_return;
    });
    Await(socket.ConnectAsync(fake.Host() + "/websocket/connect", {}));
    EXPECT_TRUE(fake.WaitUntil([this] { return fake.Connections() == 1; }));
  }

  async::Task<bool> Login(const std::string& token, std::int32_t threshold = kTextUpToLarge,
                          async::CancellationToken cancel = {}) {
    return LoginOnFreshSocketAsync(socket, LoginWith(token), threshold, events, cancel);
  }
};

TEST(LoginOnFreshSocket, TakesTheFirstRpcResponseAsTheAnswer) {
  struct Case {
    const char* name;
    std::string token;
    // Before the login goes out; the fake's own answer to the login is
    // withheld when `withhold` and these pushes stand in for it.
    std::function<void(FakeBackendServer&)> before;
    bool withhold;
    bool logged_in;
    std::vector<std::string> notified;
  };
  const std::string accepted = R"({"response":{"errorCode":0},"context":{}})";
  const std::vector<Case> cases{
      {"accepted token", "good", [](FakeBackendServer&) {}, false, true, {}},
      {"refused token", "stale", [](FakeBackendServer&) {}, false, false, {}},
      {"a Pong and a Notify ahead of the answer", "good",
       [](FakeBackendServer& fake) {
         fake.PushEnvelope(2, std::nullopt);
         fake.PushNotify("hello");
       },
       false, true, {"hello"}},
      {"an unknown type ahead of a refusal", "stale",
       [&](FakeBackendServer& fake) { fake.PushRawEnvelope(Envelope(7, accepted)); }, false, false, {}},
      {"an envelope without a type ahead of a refusal", "stale",
       [&](FakeBackendServer& fake) { fake.PushRawEnvelope(core::Json{{"responseJson", accepted}}.dump()); }, false,
       false, {}},
      {"an answer without \"response\"", "good",
       [](FakeBackendServer& fake) { fake.PushRawEnvelope(Envelope(0, R"({"context":{}})")); }, true, false, {}},
      {"an answer that is no JSON", "good",
       [](FakeBackendServer& fake) { fake.PushRawEnvelope(Envelope(0, "not json")); }, true, false, {}},
      {"an undecodable answer", "good",
       [](FakeBackendServer& fake) { fake.PushCorrupt(testsupport::FrameCorruption::WrongKey); }, true, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session session;
    if (c.withhold) session.fake.WithholdAnswer(1);
    c.before(session.fake);
    EXPECT_EQ(Await(session.Login(c.token)), c.logged_in);
    EXPECT_TRUE(testsupport::PumpMainThreadUntil([&] { return session.notified.size() >= c.notified.size(); }));
    EXPECT_EQ(session.notified, c.notified);
    ASSERT_TRUE(session.fake.WaitUntil([&] { return session.fake.Received().size() == 1; }));
    EXPECT_EQ(session.fake.Received()[0].envelope, LoginWith(c.token));
  }
}

TEST(LoginOnFreshSocket, GoesOutInTheFormTheThresholdChooses) {
  struct Case {
    std::int32_t threshold;
    FrameKind kind;
  };
  for (const Case& c : {Case{kTextUpToLarge, FrameKind::Text}, Case{50, FrameKind::Binary}}) {
    SCOPED_TRACE(c.threshold);
    Session session;
    EXPECT_TRUE(Await(session.Login("good", c.threshold)));
    const auto received = session.fake.Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].kind, c.kind);
    EXPECT_EQ(received[0].envelope, LoginWith("good"));
  }
}

TEST(LoginOnFreshSocket, APeerCloseFailsTheLogin) {
  Session session;
  session.fake.WithholdAnswer(1);
  session.fake.CloseWith("ServerRevisionChanged");
  EXPECT_FALSE(Await(session.Login("good")));
  EXPECT_NE(session.socket.State(), net::WebSocketState::Open);
}

TEST(LoginOnFreshSocket, ASilentServerWaitsUntilTheTokenEndsIt) {
  Session session;
  session.fake.WithholdAnswer(1);
  async::CancellationTokenSource limit;
  const auto login = session.Login("good", kTextUpToLarge, limit.Token());
  ASSERT_TRUE(session.fake.WaitUntil([&] { return session.fake.Received().size() == 1; }));
  EXPECT_FALSE(testsupport::PumpMainThreadUntilComplete(login, std::chrono::milliseconds(200)));
  limit.Cancel();
  EXPECT_THROW(Await(login), core::OperationCanceledException);
}

}  // namespace
}  // namespace bc::backend

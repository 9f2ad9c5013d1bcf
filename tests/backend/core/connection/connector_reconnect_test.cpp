// The connector healing itself against the loopback fake: reconnects after a
// missing pong, a dropped or damaged socket and a server close, idle release,
// and the liveness check held off by scopes. Time that the connector measures
// moves on its manual clock; the network is real.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "backend/core/connection/nimbrel_client.h"
#include "platform/async/main_thread_context.h"
#include "tests/backend/core/connection/connector_fixture.h"

namespace bc::backend {
namespace {

using namespace std::chrono_literals;
using Texts = std::vector<std::string>;

constexpr const char* kEchoRoute = "ILocalRpc/Echo";
constexpr const char* kNewToken = "id-token-2";

class ConnectorReconnectTest : public ConnectorFixture {
 protected:
  ConnectorReconnectTest() { EchoOn(kEchoRoute); }

  static std::string Answer(const std::string& n) { return EchoAnswer(n); }

  // The echo call `n`, answered or failed.
  std::optional<std::string> Echo(int n) { return Await(Call(kEchoRoute, std::to_string(n)), "echo call"); }

  // An echo call whose answer the fake withholds (it is request `number`),
  // once it is at the fake.
  async::Task<std::optional<std::string>> CallLeftUnanswered(int number) {
    fake.WithholdAnswer(number);
    const auto call = Call(kEchoRoute, "0");
    PumpUntil([&] { return RequestsAtTheFake() >= number; }, "the call at the fake");
    return call;
  }

  bool EventsUntil(std::size_t count, const std::string& what) {
    return PumpUntil([&] { return callbacks.Events().size() >= count; }, what);
  }

  // Lets the connector's clock run on by `total` in small steps, giving the
  // loops real time to act at each.
  void Elapse(async::Duration total, async::Duration step = 50ms) {
    for (async::Duration passed{}; passed < total; passed += step) {
      clock.Advance(step);
      testsupport::PumpMainThreadUntil([] { return false; }, 2ms);
    }
  }

  // Moves the clock on by `step` until `done`, after each step giving the
  // loops real time to react, so that the virtual time read afterwards is
  // not inflated by a loaded machine. False (and a failure) past `most`.
  bool AdvanceSettledUntil(const std::function<bool()>& done, async::Duration most, const std::string& what,
                           async::Duration step = 50ms) {
    for (async::Duration passed{}; passed <= most; passed += step) {
      if (testsupport::PumpMainThreadUntil(done, 20ms)) return true;
      clock.Advance(step);
    }
    if (testsupport::PumpMainThreadUntil(done, 1s)) return true;
    ADD_FAILURE() << "timed out waiting for: " << what;
    return false;
  }

  // Real time for anything the connector would still do, then the events.
  Texts SettledTexts() {
    testsupport::PumpMainThreadUntil([] { return false; }, 300ms);
    return callbacks.Texts();
  }

  static bool IsPing(const testsupport::ReceivedFrame& frame) {
    return frame.envelope && frame.envelope->methodInfo.ToString() == "builtin/ping";
  }
  int PingsAtTheFake() const {
    int pings = 0;
    for (const auto& frame : fake.Received()) pings += IsPing(frame) ? 1 : 0;
    return pings;
  }
  // Requests the fake has received, pings not counted: answered or not.
  int RequestsAtTheFake() const {
    int requests = 0;
    for (const auto& frame : fake.Received()) requests += IsPing(frame) ? 0 : 1;
    return requests;
  }
};

TEST_F(ConnectorReconnectTest, NoPongReconnectsWithTheCachedTokenAfterTheFirstDeadline) {
  OpenAndLogIn();
  const auto opened = clock.Now();
  fake.StopPonging(true);
  // The first deadline is the connect time-out (5 s) plus the 3 s head start.
  Elapse(7900ms);
  EXPECT_EQ(SettledTexts(), Texts{});
  ASSERT_TRUE(AdvanceSettledUntil([&] { return !callbacks.Events().empty(); }, 2s, "the missing pong noticed"));
  EXPECT_LE(clock.Now() - opened, 8400ms);
  fake.StopPonging(false);

  ASSERT_TRUE(EventsUntil(2, "the reconnect"));
  EXPECT_EQ(callbacks.Texts(), (Texts{"disconnect NoPingPong true", "reconnect 0"}));
  EXPECT_EQ(fake.LoginTokens(), (Texts{kToken, kToken}));
  EXPECT_EQ(tokens->Reissues(), 0);
  EXPECT_EQ(Echo(5), Answer("5"));
}

TEST_F(ConnectorReconnectTest, ARefusedCachedTokenIsReissuedOnceAndTheNewOneIsKept) {
  OpenAndLogIn();
  fake.AcceptToken(kNewToken);
  fake.RefuseLogins(1);
  tokens->QueueReissuedToken(kNewToken);
  fake.DropConnection();
  ASSERT_TRUE(EventsUntil(2, "the reconnect"));
  EXPECT_EQ(callbacks.Texts(), (Texts{"disconnect NetworkError true", "reconnect 0"}));
  EXPECT_EQ(fake.LoginTokens(), (Texts{kToken, kToken, kNewToken}));
  EXPECT_EQ(tokens->Reissues(), 1);
  EXPECT_EQ(Echo(5), Answer("5"));

  fake.DropConnection();
  ASSERT_TRUE(EventsUntil(4, "the second reconnect"));
  EXPECT_EQ(fake.LoginTokens().back(), kNewToken) << "the reissued token is the cached one";
  EXPECT_EQ(tokens->Reissues(), 1);
}

TEST_F(ConnectorReconnectTest, WhenEveryAttemptFailsTheGameHearsFailedConnectAndWaitingCallsGet17) {
  OpenAndLogIn();
  fake.RefuseLogins(100);
  tokens->QueueHangingReissue();
  fake.DropConnection();
  ASSERT_TRUE(PumpUntil([&] { return fake.Logins() == 2 && tokens->Reissues() == 1; }, "the cached token refused"));
  // Queued while the reissue hangs; the reissue is cut off at 2 s.
  const auto waiting = Call(kEchoRoute, "1");
  ASSERT_TRUE(AdvanceUntil([&] { return callbacks.Events().size() >= 2; }, 250ms, "the reconnect given up"));
  EXPECT_EQ(callbacks.Texts(), (Texts{"disconnect NetworkError true", "reconnect 3"}));
  ASSERT_TRUE(PumpUntil([&] { return waiting.IsCompleted(); }, "the waiting call ended"));
  EXPECT_EQ(ErrorCodeOf(waiting.Result()), 17);
  EXPECT_EQ(fake.Logins(), 2);
}

TEST_F(ConnectorReconnectTest, RetryCountZeroOnlyReportsTheDisconnect) {
  OpenAndLogIn(MakeOption({0, 5}));
  fake.DropConnection();
  ASSERT_TRUE(EventsUntil(1, "the disconnect"));
  EXPECT_EQ(SettledTexts(), (Texts{"disconnect NetworkError false"}));
  EXPECT_EQ(fake.Connections(), 1);
}

TEST_F(ConnectorReconnectTest, ASilentServerFailsAnAttemptWithinTheConnectTimeout) {
  OpenAndLogIn();
  fake.WithholdAnswer(2);  // the reconnect's login with the cached token
  fake.AcceptToken(kNewToken);
  tokens->QueueReissuedToken(kNewToken);
  fake.DropConnection();
  ASSERT_TRUE(PumpUntil([&] { return RequestsAtTheFake() == 2; }, "the unanswered login"));
  const auto asked = clock.Now();
  Elapse(4800ms);
  EXPECT_EQ(RequestsAtTheFake(), 2);
  EXPECT_EQ(SettledTexts(), (Texts{"disconnect NetworkError true"}));

  ASSERT_TRUE(AdvanceSettledUntil([&] { return callbacks.Events().size() >= 2; }, 2s, "the reconnect"));
  EXPECT_LE(clock.Now() - asked, 5400ms);
  EXPECT_EQ(callbacks.Texts(), (Texts{"disconnect NetworkError true", "reconnect 0"}));
  EXPECT_EQ(RequestsAtTheFake(), 3);
  EXPECT_EQ(fake.LoginTokens(), (Texts{kToken, kNewToken})) << "answered logins only";
  EXPECT_EQ(Echo(5), Answer("5"));
}

TEST_F(ConnectorReconnectTest, APongOrNotifyAheadOfTheLoginAnswerIsNotTheAnswer) {
  OpenAndLogIn();
  fake.WithholdAnswer(2);  // the reconnect's login: answered below, behind a Pong and a Notify
  fake.DropConnection();
  ASSERT_TRUE(PumpUntil([&] { return RequestsAtTheFake() == 2; }, "the reconnect's login at the fake"));
  fake.PushEnvelope(2, std::nullopt);
  fake.PushNotify(R"({"n":1})");
  fake.PushEnvelope(0, R"({"response":{"errorCode":0},"context":{}})");
  ASSERT_TRUE(EventsUntil(3, "the reconnect")) << ::testing::PrintToString(callbacks.Texts());
  EXPECT_EQ(callbacks.Texts(), (Texts{"disconnect NetworkError true", R"(notify {"n":1})", "reconnect 0"}));
  EXPECT_EQ(tokens->Reissues(), 0);
  EXPECT_EQ(Echo(5), Answer("5"));
}

struct ServerCloseCase {
  const char* description;
  Texts texts;
  int in_flight_code;
  friend void PrintTo(const ServerCloseCase& c, std::ostream* out) { *out << '"' << c.description << '"'; }
};

class ConnectorServerCloseTest : public ConnectorReconnectTest,
                                 public ::testing::WithParamInterface<ServerCloseCase> {};

TEST_P(ConnectorServerCloseTest, TheCloseReasonDecidesWhetherToReconnect) {
  const ServerCloseCase& c = GetParam();
  OpenAndLogIn();
  const auto in_flight = CallLeftUnanswered(2);
  fake.CloseWith(c.description);
  ASSERT_TRUE(PumpUntil([&] { return in_flight.IsCompleted(); }, "the call in flight ended"));
  EXPECT_EQ(ErrorCodeOf(in_flight.Result()), c.in_flight_code);
  ASSERT_TRUE(EventsUntil(c.texts.size(), "the connection events"));
  EXPECT_EQ(SettledTexts(), c.texts);
  const bool reconnects = c.texts.size() == 2;
  EXPECT_EQ(fake.Connections(), reconnects ? 2 : 1);
  if (reconnects) {
    EXPECT_EQ(Echo(5), Answer("5"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, ConnectorServerCloseTest,
    ::testing::Values(ServerCloseCase{"DuplicateLogin", {"disconnect DuplicateLogin false"}, 17},
                      // Reasons that reconnect when the client meets them are final from the server.
                      ServerCloseCase{"NetworkError", {"disconnect NetworkError false"}, 17},
                      ServerCloseCase{"ConnectionReleased", {"disconnect ConnectionReleased false"}, 17},
                      ServerCloseCase{"ServerRevisionChanged", {"disconnect ServerRevisionChanged true", "reconnect 0"}, 16},
                      ServerCloseCase{"7", {"disconnect ServerRevisionChanged true", "reconnect 0"}, 16},
                      ServerCloseCase{"NoPingPong", {"disconnect NoPingPong true", "reconnect 0"}, 16},
                      ServerCloseCase{"", {"disconnect NetworkError true", "reconnect 0"}, 16},
                      ServerCloseCase{"Bogus", {"disconnect NetworkError true", "reconnect 0"}, 16}),
    [](const ::testing::TestParamInfo<ServerCloseCase>& info) {
      const std::string description = info.param.description;
      if (description.empty()) return std::string("Empty");
      return description.front() >= '0' && description.front() <= '9' ? "Number" + description : description;
    });

class ConnectorDamagedFrameTest : public ConnectorReconnectTest,
                                  public ::testing::WithParamInterface<testsupport::FrameCorruption> {};

TEST_P(ConnectorDamagedFrameTest, FailsTheCallsInFlightAndReconnects) {
  OpenAndLogIn();
  const auto in_flight = CallLeftUnanswered(2);
  fake.PushCorrupt(GetParam());
  ASSERT_TRUE(PumpUntil([&] { return in_flight.IsCompleted(); }, "the call in flight ended"));
  EXPECT_EQ(ErrorCodeOf(in_flight.Result()), 16);
  ASSERT_TRUE(EventsUntil(2, "the reconnect"));
  EXPECT_EQ(callbacks.Texts(), (Texts{"disconnect NetworkError true", "reconnect 0"}));
  EXPECT_EQ(Echo(5), Answer("5"));
  EXPECT_EQ(fake.Connections(), 2);
}

INSTANTIATE_TEST_SUITE_P(Corruptions, ConnectorDamagedFrameTest,
                         ::testing::Values(testsupport::FrameCorruption::BadBase64,
                                           testsupport::FrameCorruption::WrongKey,
                                           testsupport::FrameCorruption::NotBrotli));

struct ReleaseCase {
  bool log_in;
  // Without a game request the idle clock starts 3 s after the open.
  std::chrono::milliseconds idle_limit;
  friend void PrintTo(const ReleaseCase& c, std::ostream* out) {
    *out << (c.log_in ? "logged in" : "opened only") << ", idle limit " << c.idle_limit.count() << " ms";
  }
};

class ConnectorReleaseTest : public ConnectorReconnectTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(ConnectorReleaseTest, ClosesAfterTheIdleTimeAndTheNextCallReconnects) {
  const ReleaseCase& c = GetParam();
  const auto option = MakeOption({1, 5}, {1, 5});
  const auto opened = clock.Now();
  if (c.log_in) {
    OpenAndLogIn(option);
  } else {
    ASSERT_EQ(Await(InitAsync(option), "InitializeAsync"), NimbrelErrorCode::Success);
  }
  // Pongs are not the point here; pings still go out and must not count as use.
  const auto no_liveness_check = DisablePingPong();
  Elapse(c.idle_limit - 200ms);
  EXPECT_EQ(SettledTexts(), Texts{});
  EXPECT_GE(PingsAtTheFake(), 3);
  ASSERT_TRUE(AdvanceSettledUntil([&] { return !callbacks.Events().empty(); }, 2s, "the idle release"));
  EXPECT_LE(clock.Now() - opened, c.idle_limit + 400ms);
  EXPECT_EQ(callbacks.Texts(), (Texts{"disconnect ConnectionReleased true"}));
  ASSERT_TRUE(fake.WaitUntil([&] { return fake.LastClientClose().has_value(); }));
  EXPECT_EQ(fake.LastClientClose()->code, 1000);
  EXPECT_EQ(fake.LastClientClose()->description, "");
  if (!c.log_in) return;  // no token cached to reconnect with

  EXPECT_EQ(Echo(5), Answer("5"));
  ASSERT_TRUE(EventsUntil(2, "the reconnect"));
  EXPECT_EQ(callbacks.Texts(), (Texts{"disconnect ConnectionReleased true", "reconnect 0"}));
  EXPECT_EQ(fake.Connections(), 2);
}

INSTANTIATE_TEST_SUITE_P(IdleClock, ConnectorReleaseTest,
                         ::testing::Values(ReleaseCase{true, 5000ms}, ReleaseCase{false, 8000ms}));

TEST_F(ConnectorReconnectTest, ReleaseWithoutRetriesEndsTheConnectionAndLaterCallsTimeOut) {
  OpenAndLogIn(MakeOption({1, 5}, {0, 5}));
  const auto no_liveness_check = DisablePingPong();
  ASSERT_TRUE(AdvanceUntil([&] { return !callbacks.Events().empty(); }, 50ms, "the idle release"));
  EXPECT_EQ(SettledTexts(), (Texts{"disconnect ConnectionReleased false"}));
  const auto later = Call(kEchoRoute, "5");
  ASSERT_TRUE(AdvanceUntil([&] { return later.IsCompleted(); }, 250ms, "the later call's time-out"));
  EXPECT_EQ(ErrorCodeOf(later.Result()), 18);
  EXPECT_EQ(fake.Connections(), 1);
}

TEST_F(ConnectorReconnectTest, NoPongIsRequiredWhileAnyDisablingScopeIsOpen) {
  OpenAndLogIn();
  fake.StopPonging(true);
  auto first = DisablePingPong();
  auto second = DisablePingPong();
  first.reset();
  Elapse(20s, 100ms);
  EXPECT_EQ(SettledTexts(), Texts{});
  EXPECT_GE(PingsAtTheFake(), 10);

  // Closing the last scope restarts the pong clock.
  second.reset();
  const auto resumed = clock.Now();
  Elapse(4800ms);
  EXPECT_EQ(SettledTexts(), Texts{});
  ASSERT_TRUE(AdvanceSettledUntil([&] { return !callbacks.Events().empty(); }, 2s, "the missing pong noticed"));
  EXPECT_LE(clock.Now() - resumed, 5400ms);
  EXPECT_EQ(callbacks.Texts().front(), "disconnect NoPingPong true") << ::testing::PrintToString(callbacks.Texts());
  fake.StopPonging(false);
}

}  // namespace
}  // namespace bc::backend

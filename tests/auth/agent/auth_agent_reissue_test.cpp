/*
 * Covers how the agent renews its token triple, both on request and through the wait scheduled at
 * sign-in, and what happens when the two meet each other, a logout or the end of the agent. Tests
 * move time by advancing the fixture's manual clock, and use Hold and Release to keep a reissue in
 * flight at the fake server. Since the work finishes asynchronously, they pump the main thread
 * until a held request or a log line shows that the agent has reached the point the next step
 * depends on.
 */
#include <gtest/gtest.h>

#include "auth/agent/auth_token_storage.h"
#include "auth/agent/client/routes.h"
#include "platform/core/json.h"
#include "support/time/velmora_time.h"
#include "tests/auth/agent/agent_test_support.h"

namespace bc::auth::agent_test {
namespace {

using core::TimeSpan;

const std::string kReissue(Routes::Reissue);

// The client clock: the fixture's manual time, with or without server time.
class FixtureVelmoraTime : public support::time::SystemVelmoraTime {
 public:
  FixtureVelmoraTime(testsupport::AuthFixture& fixture, bool server) : fixture_(fixture), server_(server) {}
  core::DateTime Utc() override { return fixture_.UtcNow(); }
  // Decides whether a reissue may be skipped at all: when this is false the agent renews even
  // tokens that would last long enough.
  bool IsServerTime() override { return server_; }

 private:
  testsupport::AuthFixture& fixture_;
  bool server_;
};

std::string RefreshTokenSent(const testsupport::AuthServerRequest& request) {
  return core::Json::parse(request.body).at("refreshToken").get<std::string>();
}

// Before a sign-in the agent has no triple of its own to renew, and a triple passed in with a
// blank part is refused too. Both give 1002 without a request.
TEST_F(AgentTest, ReissueWithoutAReissuableTripleSendsNothing) {
  const ReissueAuthTokenResult result = fixture.Await(agent->ReissueAuthTokenAsync(ReissueAuthTokenOptions{}));
  EXPECT_EQ(result, ReissueAuthTokenResult::CreateFailed(1002));
  EXPECT_EQ(fixture.Await(agent->ReissueAuthTokenAsync(AuthToken{"a", " ", "i"})).ResultCode, 1002);
  EXPECT_EQ(fixture.Server().ReissueCount(), 0u);
}

TEST_F(AgentTest, MinRemainingExpirationSkipsOnlyWithServerTimeAndBothTokensLasting) {
  struct Case {
    const char* name;
    bool serverTime;
    TimeSpan idTokenLifetime;
    bool skipped;
  };
  // The check comes 50 minutes after sign-in with a minimum of 5 minutes. An id token of 60
  // minutes then has 10 left and allows the skip; one of 54 has 4 left and forces a reissue,
  // although the access token still has 10.
  const Case cases[] = {
      {"server time, 10 minutes left", true, TimeSpan::FromMinutes(60), true},
      {"no server time", false, TimeSpan::FromMinutes(60), false},
      {"id token expiring", true, TimeSpan::FromMinutes(54), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before signing in, because the lifetime applies to the tokens issued then.
    fixture.Server().SetIdTokenLifetime(c.idTokenLifetime);
    SignInAsGuest();
    support::time::VelmoraTime::SetVelmoraTime(std::make_shared<FixtureVelmoraTime>(fixture, c.serverTime));
    // 50 minutes on, the access token has 10 minutes left.
    fixture.Clock().Advance(std::chrono::minutes(50));
    const AuthToken before = agent->GetAuthToken();
    const std::size_t reissues = fixture.Server().ReissueCount();
    // Drops the skip line of an earlier case, which would otherwise satisfy the log check in a
    // case that must not skip.
    fixture.Capture().Clear();

    const ReissueAuthTokenResult result = fixture.Await(
        agent->ReissueAuthTokenAsync(ReissueAuthTokenOptions{false, {}, TimeSpan::FromMinutes(5)}));
    EXPECT_TRUE(result.Success);
    EXPECT_EQ(fixture.Server().ReissueCount() - reissues, c.skipped ? 0u : 1u);
    EXPECT_EQ(fixture.Logged("Skip reissue... minRemainingExpiration: 300.00 seconds."), c.skipped);
    // A skip still counts as success and hands back the triple in use, so a caller can take the
    // access token from the result either way.
    EXPECT_EQ(result.AuthToken == before, c.skipped);
    EXPECT_EQ(result.AccessToken, agent->GetAuthToken().accessToken.value_or(""));
  }
}

TEST_F(AgentTest, ConcurrentReissuesRunInTurnFromTheLatestTriple) {
  // With rotation a reissue brings a new refresh token, so the token in the second request tells
  // which triple it was built from.
  fixture.Server().SetRefreshRotation(true);
  SignInAsGuest();
  fixture.Server().Hold("POST", kReissue);
  const auto first = agent->ReissueAuthTokenAsync(ReissueAuthTokenOptions{});
  const auto second = agent->ReissueAuthTokenAsync(ReissueAuthTokenOptions{});
  // Two reissues were started but one request is held: the second waits its turn instead of going
  // out beside the first.
  ASSERT_TRUE(testsupport::PumpMainThreadUntil([&] { return fixture.Server().HeldCount("POST", kReissue) == 1; }));
  fixture.Server().Release("POST", kReissue);

  const ReissueAuthTokenResult firstResult = fixture.Await(first);
  const ReissueAuthTokenResult secondResult = fixture.Await(second);
  ASSERT_TRUE(firstResult.Success);
  ASSERT_TRUE(secondResult.Success);
  const auto requests = fixture.Server().RequestsTo("POST", kReissue);
  ASSERT_EQ(requests.size(), 2u);
  // The queued reissue reads the triple when its turn comes, not when it was called, and so sends
  // the refresh token that the first one received.
  EXPECT_EQ(RefreshTokenSent(requests[1]), firstResult.RefreshToken);
  EXPECT_EQ(agent->GetAuthToken(), secondResult.AuthToken);
  EXPECT_TRUE(fixture.Logged("Success: True, resultCode: 0"));
}

TEST_F(AgentTest, ALogoutDuringAReissueIsNotUndoneByItsAnswer) {
  SignInAsGuest();
  fixture.Sessions().StartSession();
  fixture.Server().Hold("POST", kReissue);
  const auto reissue = agent->ReissueAuthTokenAsync(ReissueAuthTokenOptions{});
  // The request has to be at the server before the logout; otherwise the reissue might find no
  // triple from the start and the late answer would go untested.
  ASSERT_TRUE(testsupport::PumpMainThreadUntil([&] { return fixture.Server().HeldCount("POST", kReissue) == 1; }));

  agent->ClearAuthToken();
  EXPECT_FALSE(fixture.Sessions().IsSessionActive());
  // Drops what the sign-in logged, so the check for a schedule line sees only what follows the
  // late answer.
  fixture.Capture().Clear();
  fixture.Server().Release("POST", kReissue);

  // The answer arrives after the triple was cleared, so the agent discards it and reports 1002
  // instead of storing the new tokens.
  EXPECT_EQ(fixture.Await(reissue), ReissueAuthTokenResult::CreateFailed(1002));
  EXPECT_EQ(agent->GetAuthToken(), AuthToken{});
  EXPECT_EQ(AuthTokenStorage::Create("")->Get(), AuthToken{});
  EXPECT_EQ(StoredAccountId(), "");
  EXPECT_FALSE(fixture.Logged("Schedule Auto Reissue AuthToken"));

  // The wait scheduled at sign-in still ends, finding nothing to reissue.
  fixture.Clock().Advance(std::chrono::minutes(55));
  ASSERT_TRUE(testsupport::PumpMainThreadUntil(
      [&] { return fixture.Logged("ScheduleAutoReissueAuthToken:: reissue Success: False"); }));
  // The one request is the held one; the wait that ran out added none.
  EXPECT_EQ(fixture.Server().ReissueCount(), 1u);
}

TEST_F(AgentTest, ARefusedOrUnusableReissueKeepsTheTripleAndSchedulesNothing) {
  struct Case {
    const char* name;
    int status;
    const char* body;
    int resultCode;
  };
  // A refusal passes on the server's own code, here 100. An answer that claims success without a
  // usable access or refresh token becomes -1, and a token of one blank counts as missing.
  const Case cases[] = {
      {"refused", 401, R"({"resultCode":100})", 100},
      {"success without a result", 200, R"({"resultCode":0})", -1},
      {"success with a result that is no object", 200, R"({"resultCode":0,"result":"x"})", -1},
      {"success without a refresh token", 200, R"({"resultCode":0,"result":{"accessToken":"a","idToken":"i"}})", -1},
      {"success with a blank access token", 200, R"({"resultCode":0,"result":{"accessToken":" ","refreshToken":"r"}})",
       -1},
  };
  SignInAsGuest();
  const AuthToken before = agent->GetAuthToken();
  const std::string accountId = StoredAccountId();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fixture.Server().Answer("POST", kReissue, c.status, c.body);
    fixture.Capture().Clear();
    // Each case can send the same triple because the failure before it left the agent and the
    // storage unchanged.
    const ReissueAuthTokenResult result = fixture.Await(agent->ReissueAuthTokenAsync(before));
    EXPECT_EQ(result.ResultCode, c.resultCode);
    EXPECT_FALSE(result.Success);
    EXPECT_EQ(result.AuthToken, AuthToken{});
    EXPECT_EQ(agent->GetAuthToken(), before);
    EXPECT_EQ(AuthTokenStorage::Create("")->Get(), before);
    EXPECT_EQ(StoredAccountId(), accountId);
    EXPECT_FALSE(fixture.Logged("Schedule Auto Reissue AuthToken"));
    EXPECT_FALSE(fixture.Logged("Success: True"));
  }
  // The sign-in's wait is still pending: the five failures neither called it off nor added
  // another.
  EXPECT_EQ(fixture.Clock().PendingCount(), 1u);
}

TEST_F(AgentTest, AnAutomaticReissueReplacedWhileQueuedSendsNothing) {
  SignInAsGuest();
  fixture.Server().Hold("POST", kReissue);
  const auto manual = agent->ReissueAuthTokenAsync(ReissueAuthTokenOptions{});
  ASSERT_TRUE(testsupport::PumpMainThreadUntil([&] { return fixture.Server().HeldCount("POST", kReissue) == 1; }));
  // The sign-in's wait ends and queues behind the held reissue.
  fixture.Clock().Advance(std::chrono::minutes(55));
  ASSERT_TRUE(testsupport::PumpMainThreadUntil(
      [&] { return fixture.Logged("ScheduleAutoReissueAuthToken:: try to reissue auth token."); }));
  fixture.Server().Release("POST", kReissue);

  // Its success schedules anew, which calls off the queued one.
  ASSERT_TRUE(fixture.Await(manual).Success);
  // Waits for either ending, so that a reissue which ran after all fails the checks below instead
  // of timing out here.
  ASSERT_TRUE(testsupport::PumpMainThreadUntil([&] {
    return fixture.Logged("ScheduleAutoReissueAuthToken::Operation Canceled.") ||
           fixture.Logged("ScheduleAutoReissueAuthToken:: reissue Success:");
  }));
  EXPECT_TRUE(fixture.Logged("ScheduleAutoReissueAuthToken::Operation Canceled."));
  EXPECT_EQ(fixture.Server().ReissueCount(), 1u);
  // Being replaced is a normal ending for a queued reissue, so it must not be logged as an error
  // or as a failed reissue.
  EXPECT_TRUE(fixture.AuthLines("ERROR").empty());
  EXPECT_FALSE(fixture.Logged("reissue Success: False"));
  // This is the wait scheduled by the manual reissue, since the sign-in's own has already run out.
  EXPECT_EQ(fixture.Clock().PendingCount(), 1u);
}

TEST(AuthAgentLifetime, ADroppedAgentEndsItsPendingReissueUntouched) {
  testsupport::AuthFixture fixture;
  testsupport::AuthFixture::EnableAuthVerbose();
  {
    auto agent = AuthAgent::Create(std::make_shared<AuthProviderRegistry>(), 7, "gone");
    // Gives up any reference held as the default instance, so that leaving the block can destroy
    // the agent.
    AuthAgent::SetDefaultInstance(nullptr);
    // Must precede the sign-in, which schedules the wait that is then counted on the manual clock.
    agent->SetTimerService(fixture.ClockPtr());
    ASSERT_EQ(fixture.Await(agent->AuthenticateAsync(GuestResult())).ResultCode, 0);
    ASSERT_EQ(fixture.Clock().PendingCount(), 1u);
  }
  ASSERT_TRUE(testsupport::PumpMainThreadUntil(
      [&] { return fixture.Logged("ScheduleAutoReissueAuthToken::Operation Canceled."); }));
  // Sixty minutes is past the 55 at which the sign-in's wait runs out in the tests above, so a
  // wait that had survived the agent would show up as a reissue.
  fixture.Clock().Advance(std::chrono::minutes(60));
  EXPECT_EQ(fixture.Server().ReissueCount(), 0u);
}

}  // namespace
}  // namespace bc::auth::agent_test

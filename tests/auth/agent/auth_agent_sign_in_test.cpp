#include <gtest/gtest.h>

#include "auth/agent/auth_locks.h"
#include "auth/agent/auth_token_storage.h"
#include "auth/agent/client/routes.h"
#include "platform/core/errors.h"
#include "platform/core/json.h"
#include "tests/auth/agent/agent_test_support.h"
#include "tests/auth/agent/unsigned_jwt.h"

namespace bc::auth::agent_test {
namespace {

using core::TimeSpan;

const std::string kPost = "POST";
const std::string kAuthenticate(Routes::Authenticate);

TEST_F(AgentTest, GuestSignInStoresTheTripleAndAccountIdAndLeavesAReissuePending) {
  const AuthenticateResult result = SignInAsGuest();

  const AuthToken stored = agent->GetAuthToken();
  EXPECT_FALSE(result.AccountId.empty());
  EXPECT_EQ(stored.AccountId(), result.AccountId);
  EXPECT_EQ(stored.idToken.value_or(""), result.IdToken);
  EXPECT_TRUE(stored.CanReissue());
  EXPECT_EQ(StoredAccountId(), result.AccountId);
  // The credential store holds the same triple for the next run.
  EXPECT_EQ(AuthTokenStorage::Create("")->Get(), stored);
  EXPECT_EQ(fixture.Clock().PendingCount(), 1u);

  const auto requests = fixture.Server().RequestsTo(kPost, kAuthenticate);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].body.find("accessToken"), std::string::npos);
  // No token value reaches the log.
  for (const auto& line : fixture.AuthLines()) {
    EXPECT_EQ(line.message.find(*stored.accessToken), std::string::npos) << line.message;
    EXPECT_EQ(line.message.find(*stored.refreshToken), std::string::npos) << line.message;
  }
}

TEST_F(AgentTest, AFailedPlatformSignInIsRefusedWithoutARequest) {
  const AuthenticateResult result = fixture.Await(
      agent->AuthenticateAsync(PlatformAuthenticateResult(std::string(PlatformTypeConst::SignInWithGoogle), "no")));
  EXPECT_EQ(result, (AuthenticateResult{101, "", "", false}));
  EXPECT_TRUE(fixture.Server().Requests().empty());
}

TEST_F(AgentTest, AutomaticReissueRunsFiveMinutesBeforeTheEndAndChains) {
  SignInAsGuest();
  const AuthToken first = agent->GetAuthToken();
  EXPECT_TRUE(fixture.Logged(
      "ScheduleAutoReissueAuthToken::Schedule Auto Reissue AuthToken in 00:55:00, "
      "AccessTokenExpiredAt: 2025-01-01T01:00:00.0000000Z, AccessTokenIssuedAt: 2025-01-01T00:00:00.0000000Z, "
      "DeviceTime: "));

  fixture.Clock().Advance(std::chrono::minutes(55) - std::chrono::seconds(1));
  EXPECT_EQ(fixture.Server().ReissueCount(), 0u);
  fixture.Clock().Advance(std::chrono::seconds(1));
  ASSERT_TRUE(testsupport::PumpMainThreadUntil([&] { return fixture.Logged("reissue Success: True"); }));
  EXPECT_EQ(fixture.Server().ReissueCount(), 1u);
  const AuthToken second = agent->GetAuthToken();
  EXPECT_NE(second, first);
  EXPECT_EQ(second.AccountId(), first.AccountId());

  // The new triple schedules the next one: one wait pending, 55 minutes on.
  ASSERT_TRUE(testsupport::PumpMainThreadUntil([&] { return fixture.Clock().PendingCount() == 1; }));
  fixture.Clock().Advance(std::chrono::minutes(55));
  ASSERT_TRUE(testsupport::PumpMainThreadUntil([&] { return fixture.Server().ReissueCount() == 2; }));
  ASSERT_TRUE(testsupport::PumpMainThreadUntil([&] { return agent->GetAuthToken() != second; }));
}

TEST_F(AgentTest, ATokenOfFiveMinutesSchedulesNothing) {
  fixture.Server().SetAccessTokenLifetime(TimeSpan::FromMinutes(5));
  SignInAsGuest();
  EXPECT_TRUE(fixture.Logged("ScheduleAutoReissueAuthToken::Invalid reissue delay. No need to reissue auth token"));
  EXPECT_EQ(fixture.Clock().PendingCount(), 0u);
}

TEST_F(AgentTest, ANewScheduleCallsOffTheEarlierWait) {
  SignInAsGuest();
  const auto second = agent->ScheduleAutoReissueAuthToken();
  ASSERT_TRUE(testsupport::PumpMainThreadUntil(
      [&] { return fixture.Logged("ScheduleAutoReissueAuthToken::Operation Canceled."); }));
  EXPECT_EQ(fixture.Clock().PendingCount(), 1u);
  EXPECT_FALSE(second.IsCompleted());
}

TEST_F(AgentTest, ASignInAnswerWithoutAnAccountOrTripleFailsAndKeepsTheSignedInState) {
  const char* const bodies[] = {
      R"({"resultCode":0})",
      // Members of the wrong type fail too, whether the client drops or refuses them.
      R"({"resultCode":0,"result":"x"})",
      R"({"resultCode":0,"result":{"accountId":"other","accessToken":5,"refreshToken":"r"}})",
      R"({"resultCode":0,"result":{"accessToken":"a","refreshToken":"r","idToken":"i"}})",
      R"({"resultCode":0,"result":{"accountId":"other","accessToken":"a","idToken":"i"}})",
      R"({"resultCode":0,"result":{"accountId":"other","refreshToken":"r","idToken":"i"}})",
  };
  SignInAsGuest();
  const AuthToken before = agent->GetAuthToken();
  const std::string accountId = StoredAccountId();
  for (const char* body : bodies) {
    SCOPED_TRACE(body);
    fixture.Server().Answer(kPost, kAuthenticate, 200, body);
    fixture.Capture().Clear();
    EXPECT_EQ(fixture.Await(agent->AuthenticateAsync(GuestResult())), (AuthenticateResult{-1, "", "", false}));
    EXPECT_EQ(agent->GetAuthToken(), before);
    EXPECT_EQ(AuthTokenStorage::Create("")->Get(), before);
    EXPECT_EQ(StoredAccountId(), accountId);
    EXPECT_FALSE(fixture.Logged("Schedule Auto Reissue AuthToken"));
    EXPECT_FALSE(fixture.Logged("Success: True"));
  }
  EXPECT_EQ(fixture.Clock().PendingCount(), 1u);
}

// A reissued triple whose access token cannot be scheduled: without exp the
// earlier wait stays; with a lifetime of five minutes it is called off.
TEST_F(AgentTest, AReissuedTripleThatSchedulesNothingTreatsThePendingWaitByItsExpiry) {
  struct Case {
    const char* name;
    core::Json accessClaims;
    const char* line;
    std::size_t pending;
    bool earlierCanceled;
  };
  // The fixture's clock starts at 2025-01-01T00:00:00Z.
  constexpr std::int64_t kStart = 1735689600;
  const Case cases[] = {
      {"no exp", {{"sub", "acc"}, {"iat", kStart}}, "ScheduleAutoReissueAuthToken::No need to reissue auth token", 1,
       false},
      {"five minutes",
       {{"sub", "acc"}, {"iat", kStart}, {"exp", kStart + 300}},
       "ScheduleAutoReissueAuthToken::Invalid reissue delay. No need to reissue auth token",
       0,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const bool replacing = fixture.Clock().PendingCount() > 0;
    fixture.Capture().Clear();
    SignInAsGuest();
    // A second sign-in calls off the wait of the first one.
    if (replacing) {
      ASSERT_TRUE(testsupport::PumpMainThreadUntil(
          [&] { return fixture.Logged("ScheduleAutoReissueAuthToken::Operation Canceled."); }));
    }
    ASSERT_EQ(fixture.Clock().PendingCount(), 1u);
    const core::Json answer = {{"resultCode", 0},
                               {"result",
                                {{"accessToken", testing_support::UnsignedJwt(c.accessClaims)},
                                 {"refreshToken", "refresh"},
                                 {"idToken", testing_support::UnsignedJwt(c.accessClaims)}}}};
    fixture.Server().Answer(kPost, std::string(Routes::Reissue), 200, answer.dump());
    fixture.Capture().Clear();

    ASSERT_TRUE(fixture.Await(agent->ReissueAuthTokenAsync(ReissueAuthTokenOptions{})).Success);
    EXPECT_TRUE(fixture.Logged(c.line));
    if (c.earlierCanceled) {
      ASSERT_TRUE(testsupport::PumpMainThreadUntil(
          [&] { return fixture.Logged("ScheduleAutoReissueAuthToken::Operation Canceled."); }));
    }
    EXPECT_EQ(fixture.Clock().PendingCount(), c.pending);
    EXPECT_EQ(fixture.Logged("ScheduleAutoReissueAuthToken::Operation Canceled."), c.earlierCanceled);
    fixture.Server().ClearOverrides(kPost, std::string(Routes::Reissue));
  }
}

TEST_F(AgentTest, OperationsWhileAnotherHoldsTheLockAreRefusedAtOnce) {
  fixture.Server().Hold(kPost, kAuthenticate);
  const auto first = agent->AuthenticateAsync(GuestResult());
  ASSERT_TRUE(testsupport::PumpMainThreadUntil([&] { return fixture.Server().HeldCount(kPost, kAuthenticate) == 1; }));

  EXPECT_EQ(fixture.Await(agent->AuthenticateAsync(GuestResult())), (AuthenticateResult{1001, "", "", false}));
  EXPECT_EQ(fixture.Await(agent->LinkPlatformAsync("a", GuestResult())).ResultCode, 1001);
  EXPECT_EQ(fixture.Await(agent->TransferPlatformAsync("a", GuestResult())).ResultCode, 1001);
  EXPECT_EQ(fixture.Await(agent->UnlinkPlatformAsync("SIGN_IN_WITH_GOOGLE", "a")).ResultCode, 1001);
  // Another agent shares the lock.
  auto other = AuthAgent::Create(std::make_shared<AuthProviderRegistry>(), 7, "other");
  EXPECT_FALSE(fixture.Await(other->DeleteAccountAsync("a")));
  EXPECT_EQ(fixture.AuthLines("ERROR").back().message, "Another request is already in progress. Try again later.");

  fixture.Server().Release(kPost, kAuthenticate);
  EXPECT_EQ(fixture.Await(first).ResultCode, 0);
  // Released on the way out: the next one runs.
  EXPECT_TRUE(AuthLocks::Operation().TryWait());
  AuthLocks::Operation().Release();
}

TEST_F(AgentTest, AFailingProviderFailsTheTaskAndFreesTheLock) {
  EXPECT_THROW(fixture.Await(agent->AuthenticatePlatformAsync("SIGN_IN_WITH_FACEBOOK", nullptr)),
               core::ArgumentException);
  const PlatformAuthenticateResult guestResult = fixture.Await(agent->AuthenticatePlatformAsync("SIGN_IN_WITH_GUEST", nullptr));
  EXPECT_TRUE(guestResult.Success);
  EXPECT_TRUE(fixture.Logged("Success: True, PlatformType: SIGN_IN_WITH_GUEST"));
}

TEST_F(AgentTest, DefaultInstanceIsTheFirstAgentMade) {
  EXPECT_EQ(AuthAgent::DefaultInstance(), agent);
  EXPECT_FALSE(fixture.Logged("DefaultInstance has never instantiated yet."));
}

TEST(AuthAgentDefault, ReadBeforeAnyAgentWarnsAndMakesOneWithoutProviders) {
  testsupport::AuthFixture fixture;
  auto made = AuthAgent::DefaultInstance();
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(fixture.Logged("DefaultInstance has never instantiated yet. Creating new instance..."));
  EXPECT_EQ(AuthAgent::DefaultInstance(), made);
  EXPECT_THROW(fixture.Await(made->AuthenticatePlatformAsync("SIGN_IN_WITH_GUEST", nullptr)), core::ArgumentException);

  auto replacement = AuthAgent::Create(std::make_shared<AuthProviderRegistry>(), 7, "x");
  EXPECT_EQ(AuthAgent::DefaultInstance(), made);
  AuthAgent::SetDefaultInstance(replacement);
  EXPECT_EQ(AuthAgent::DefaultInstance(), replacement);
}

TEST(AuthAgentStart, CopiesTheStoredAccountIdIntoTheSessionStore) {
  testsupport::AuthFixture fixture;
  std::string accountId;
  {
    auto first = AuthAgent::Create(std::make_shared<AuthProviderRegistry>(), 7, "");
    first->SetTimerService(fixture.ClockPtr());
    accountId = fixture.Await(first->AuthenticateAsync(GuestResult())).AccountId;
  }
  fixture.Sessions().Remove(DataKeyConst::AccountId);
  const std::size_t pending = fixture.Clock().PendingCount();
  auto restarted = AuthAgent::Create(std::make_shared<AuthProviderRegistry>(), 7, "");
  std::string value;
  ASSERT_TRUE(fixture.Sessions().TryGet(DataKeyConst::AccountId, value));
  EXPECT_EQ(value, accountId);
  // Constructing over a stored triple starts no automatic reissue.
  EXPECT_EQ(fixture.Clock().PendingCount(), pending);
}

}  // namespace
}  // namespace bc::auth::agent_test

// The connection's reconnect seam over the real auth agent: the stored
// account id, reissues that stay in the session, and a built manager's
// reconnect after its id token expired, on the loopback auth and backend fakes.
#include "backend/services/account/auth_token_provider_adapter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "auth/agent/client/routes.h"
#include "auth/providers/auth_provider_registry.h"
#include "auth/providers/sign_in_with_guest_auth_provider.h"
#include "backend/core/connection/nimbrel_callback.h"
#include "backend/core/connection/nimbrel_client.h"
#include "backend/services/account/account_manager_builder.h"
#include "platform/async/cancellation_token_source.h"
#include "platform/async/manual_clock.h"
#include "platform/async/timer_service.h"
#include "testsupport/auth_fixture.h"
#include "testsupport/fake_backend_server.h"
#include "testsupport/main_thread_pump.h"
#include "testsupport/recording_log_writer.h"

namespace bc::backend {
namespace {

const std::string kReissue(auth::Routes::Reissue);
const std::string kGuest(auth::PlatformTypeConst::SignInWithGuest);

class ReconnectTokenAdapterTest : public ::testing::Test {
 protected:
  // Members are initialised before this body runs, so the agent already exists when it is given
  // the fixture's clock.
  ReconnectTokenAdapterTest() { agent->SetTimerService(fixture.ClockPtr()); }

  static std::shared_ptr<auth::AuthAgent> MakeAgent() {
    return auth::AuthAgent::Create(std::make_shared<auth::AuthProviderRegistry>(
                                       std::vector<std::shared_ptr<auth::IAuthProvider>>{
                                           std::make_shared<auth::SignInWithGuestAuthProvider>()}),
                                   7, "");
  }

  auth::AuthenticateResult SignInAsGuest() {
    const auto platformResult = fixture.Await(agent->AuthenticatePlatformAsync(kGuest, nullptr));
    const auto result = fixture.Await(agent->AuthenticateAsync(platformResult));
    EXPECT_EQ(result.ResultCode, 0) << result.ToString();
    return result;
  }

  // The declaration order matters: members are initialised from top to bottom, and the adapter
  // takes the agent declared above it.
  testsupport::AuthFixture fixture;
  std::shared_ptr<auth::AuthAgent> agent = MakeAgent();
  AuthTokenProviderAdapter adapter{agent};
};

// One adapter is asked before the sign-in, after it and after the tokens are cleared. Its answer
// has to follow the agent's stored token each time, with empty text when there is none.
TEST_F(ReconnectTokenAdapterTest, TheAccountIdIsTheStoredTokensOne) {
  EXPECT_EQ(adapter.AccountId(), "");
  const std::string me = SignInAsGuest().AccountId;
  EXPECT_EQ(adapter.AccountId(), me);
  fixture.Await(agent->ClearAuthTokenAsync());
  EXPECT_EQ(adapter.AccountId(), "");
}

TEST_F(ReconnectTokenAdapterTest, AReissueStaysInTheCurrentSessionAndGivesTheNewIdToken) {
  SignInAsGuest();
  // Gives the reissue a current session to stay in; its id is compared with the request header at
  // the end.
  fixture.Sessions().StartSession();
  // Copied now because the reissue replaces the stored token, and the request must carry the
  // refresh token held before it.
  const auth::AuthToken before = agent->GetAuthToken();

  const ReconnectReissue reissue = fixture.Await(adapter.ReissueForReconnectAsync({}));
  EXPECT_TRUE(reissue.Success);
  const auth::AuthToken after = agent->GetAuthToken();
  // The fallback text differs from empty on purpose: if no id token were stored, an empty reissued
  // token would still fail to match.
  EXPECT_EQ(reissue.IdToken, after.idToken.value_or("-"));
  EXPECT_NE(reissue.IdToken, before.idToken.value_or(""));
  const auto requests = fixture.Server().RequestsTo("POST", kReissue);
  ASSERT_EQ(requests.size(), 1u);
  const core::Json body = core::Json::parse(requests[0].body);
  EXPECT_EQ(body["refreshToken"], before.refreshToken.value_or(""));
  // The flag and the session header together show that the reissue belongs to the running session
  // and does not open the next one.
  EXPECT_EQ(body["useNextSessionId"], false);
  EXPECT_EQ(requests[0].Header("EventLogPayload-SessionId"), fixture.Sessions().SessionId());
}

TEST_F(ReconnectTokenAdapterTest, EveryFailureIsAnUnsuccessfulReissueNeverAnError) {
  struct Case {
    const char* name;
    bool signedIn;
    // Starts the reissue; may cancel it before or while it is at the server.
    std::function<ReconnectReissue()> run;
    // How many requests reach the reissue route: none without tokens or when cancelled beforehand,
    // one when the server refuses or is still holding the request.
    std::size_t requests;
  };
  const std::vector<Case> cases{
      {"no stored tokens", false, [this] { return fixture.Await(adapter.ReissueForReconnectAsync({})); },
       0},
      {"refused", true,
       [this] {
         fixture.Server().Answer("POST", kReissue, 200, R"({"resultCode":100})");
         return fixture.Await(adapter.ReissueForReconnectAsync({}));
       },
       1},
      {"cancelled before it starts", true,
       [this] {
         async::CancellationTokenSource cancel;
         // Cancelled before the token is handed over, so the adapter has to notice it before
         // sending anything.
         cancel.Cancel();
         return fixture.Await(adapter.ReissueForReconnectAsync(cancel.Token()));
       },
       0},
      {"cancelled at the server", true,
       [this] {
         // Set before the call, so that the request is kept at the server and cannot be answered
         // before the cancellation.
         fixture.Server().Hold("POST", kReissue);
         async::CancellationTokenSource cancel;
         const auto reissue = adapter.ReissueForReconnectAsync(cancel.Token());
         // Cancelling earlier could stop the request from being sent, which would turn this case
         // into the previous one and make its request count zero.
         EXPECT_TRUE(testsupport::PumpMainThreadUntil(
             [&] { return fixture.Server().HeldCount("POST", kReissue) == 1; }));
         cancel.Cancel();
         // The server is still holding the request here, so it is the cancellation that ends the
         // task and not a late answer.
         const ReconnectReissue result = fixture.Await(reissue);
         fixture.Server().Release("POST", kReissue);
         return result;
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the refusal set by an earlier case, which would otherwise answer the reissue of a
    // later one.
    fixture.Server().ClearAllOverrides();
    // Every case starts from empty storage; those that need tokens sign in again below.
    fixture.Await(agent->ClearAuthTokenAsync());
    if (c.signedIn) SignInAsGuest();
    const auth::AuthToken stored = agent->GetAuthToken();
    const std::size_t before = fixture.Server().RequestsTo("POST", kReissue).size();
    const ReconnectReissue result = c.run();
    EXPECT_FALSE(result.Success);
    EXPECT_EQ(result.IdToken, "");
    EXPECT_EQ(fixture.Server().RequestsTo("POST", kReissue).size() - before, c.requests);
    // A failed reissue leaves the stored tokens as they were, so the player is not signed out by
    // it. In the first case both sides are the empty token.
    EXPECT_EQ(agent->GetAuthToken(), stored);
  }
}

// A manager from the builder, its connection on a clock of its own so that
// moving the auth side's time on (token expiry) leaves the connection's
// loops alone.
class BuiltManagerReconnectTest : public ::testing::Test {
 protected:
  BuiltManagerReconnectTest() {
    NimbrelCallback::Init();
    // Set before a test builds its manager, so that the connection made by the builder picks up
    // this clock.
    async::TimerService::SetDefault(connectorClock);
    // Records the code and finishes without awaiting anything. It captures the fixture, so the
    // manager has to be closed before the fixture's members go.
    callback->onReconnect.Add([this](NimbrelErrorCode code) -> async::Task<void> {
      reconnects.push_back(code);
      co_return;
    });
  }
  ~BuiltManagerReconnectTest() override {
    // Empty when the test ended before building its manager.
    if (manager) {
      const auto closing = manager->CloseAsync();
      if (!testsupport::PumpMainThreadUntilComplete(closing)) ADD_FAILURE() << "CloseAsync did not end at tear-down";
      // Released while the default timer service and the fakes are still in place.
      manager.reset();
    }
    // The default is shared by the whole process, so it is taken back to keep this clock out of
    // later tests.
    async::TimerService::SetDefault(nullptr);
  }

  testsupport::AuthFixture fixture;
  testsupport::FakeBackendServer backend;
  std::shared_ptr<async::ManualClock> connectorClock = std::make_shared<async::ManualClock>();
  std::shared_ptr<NimbrelCallback> callback = std::make_shared<NimbrelCallback>();
  std::vector<NimbrelErrorCode> reconnects;  // main thread only
  std::shared_ptr<AccountManager> manager;
};

TEST_F(BuiltManagerReconnectTest, AnExpiredIdTokenIsReissuedOnceAndTheReloginCarriesTheNewOne) {
  // Has to come before the sign-in, whose id token gets this lifetime. Ten minutes here against
  // the eleven the clock advances below leaves the token expired by one minute.
  fixture.Server().SetIdTokenLifetime(core::TimeSpan::FromMinutes(10));
  // The backend refuses an id token whose lifetime has ended on the auth side's clock.
  backend.AcceptTokensWhere([this](const std::string& token) {
    // The raw token is wrapped in an AuthToken just to read its expiry. The clock is read at each
    // login, so the same token is accepted at first and refused after the advance.
    return auth::AuthToken{std::nullopt, std::nullopt, token}.IdTokenExpiredAt() > fixture.UtcNow();
  });
  AccountManagerBuilder builder;
  builder.UseVelmoraAuthServerHandler().CompleteAuthProviderRegistration();
  manager = builder.Build();
  // The sign-in goes through this shared agent, and the reissued token is read back from it after
  // the reconnect.
  const auto agent = BuilderStepForAuthProviderRegistration::DefaultAuthAgent::Instance();
  const auto platformResult = fixture.Await(agent->AuthenticatePlatformAsync(kGuest, nullptr));
  const auth::AuthenticateResult signedIn = fixture.Await(agent->AuthenticateAsync(platformResult));
  ASSERT_EQ(signedIn.ResultCode, 0);

  // The built client, driven directly as a login would.
  auto& client = dynamic_cast<NimbrelClient&>(manager->OptionalSetting());
  LoginOption option;
  option.host = backend.Host();
  option.country = "KR";
  option.callback = callback;
  const auto log = testsupport::LoggerWritingTo(std::make_shared<testsupport::RecordingLogWriter>());
  ASSERT_EQ(fixture.Await(client.InitializeAsync(log, option)), NimbrelErrorCode::Success);
  const AccountContext context(signedIn.AccountId, signedIn.IdToken, "uuid-1", "session-1", true, 0);
  ASSERT_EQ(fixture.Await(client.LoginAsync(context)).response.errorCode, 0);

  // The token expires before the connection drops, so the first relogin is bound to present an
  // expired one. The connection's own clock is not moved.
  fixture.Clock().Advance(std::chrono::minutes(11));
  backend.DropConnection();
  ASSERT_TRUE(testsupport::PumpMainThreadUntil([&] { return !reconnects.empty(); }));
  // One callback with success: the refused relogin in between is not reported as a reconnect of
  // its own.
  EXPECT_EQ(reconnects, std::vector<NimbrelErrorCode>{NimbrelErrorCode::Success});

  const std::string reissued = agent->GetAuthToken().idToken.value_or("");
  EXPECT_NE(reissued, signedIn.IdToken);
  // Three logins in order: the original, the relogin refused for its expired token, and the
  // relogin with the reissued one.
  EXPECT_EQ(backend.LoginTokens(), (std::vector<std::string>{signedIn.IdToken, signedIn.IdToken, reissued}));
  EXPECT_EQ(fixture.Server().ReissueCount(), 1u);
  const auto reissue = fixture.Server().RequestsTo("POST", kReissue);
  ASSERT_EQ(reissue.size(), 1u);
  EXPECT_EQ(core::Json::parse(reissue[0].body)["useNextSessionId"], false);
  EXPECT_TRUE(client.IsConnected());
  // The relogin names the stored account.
  const auto received = backend.Received();
  ASSERT_FALSE(received.empty());
  // The last message received is that final relogin; both the envelope and its JSON must be
  // present before the search below reads them.
  ASSERT_TRUE(received.back().envelope && received.back().envelope->requestJson);
  EXPECT_NE(received.back().envelope->requestJson->find(signedIn.AccountId), std::string::npos);
}

}  // namespace
}  // namespace bc::backend

/*
 * Runs the account manager's full and silent logins, largely against loopback auth and backend
 * servers, and checks each hop a login takes. A platform result goes to the auth server, which
 * answers with tokens; then a new session starts, the client connects, and the id token, account
 * and session id go to the backend. The tests read these hops back from the auth requests, the
 * stored tokens, the session storage, the backend's login contexts, the sent events and the log.
 * Counts and the current session build up within a test, so baselines are taken before the call
 * under test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/event_logger_manager.h"
#include "auth/agent/auth_token_storage.h"
#include "auth/agent/client/routes.h"
#include "auth/session/auth_session_storage.h"
#include "platform/core/errors.h"
#include "support/config/velmora_config.h"
#include "support/device_id/velmora_uuid.h"
#include "support/time/velmora_time.h"
#include "tests/backend/services/account/account_login_fixture.h"
#include "testsupport/main_thread_pump.h"
#include "testsupport/recording_base_client.h"

namespace bc::backend::account_test {
namespace {

using analytics::LoggerOptions;

const std::string kPost = "POST";
const std::string kAuthenticate(auth::Routes::Authenticate);
const std::string kReissue(auth::Routes::Reissue);
// Authenticate and reissue requests both carry the id of the session about to start in this
// header, not that of the current one.
constexpr const char* kSessionHeader = "EventLogPayload-SessionId";
constexpr const char* kGoogle = "SIGN_IN_WITH_GOOGLE";

// The build flag decides the route of the sign-up event: with DEV it reaches the console sink as
// well as attribution, with PROD attribution alone.
void UseDevelopmentBuild() { support::VelmoraConfig::Env::OverrideEnvFlags(support::EnvDefinitionFlags::DEV); }

// The client clock at the fixture's time, with server time known, so that a
// reissue may be skipped.
class ServerTimeAtFixture final : public support::time::SystemVelmoraTime {
 public:
  // Keeps a reference, so the fixture has to outlive every use of this clock.
  explicit ServerTimeAtFixture(testsupport::AuthFixture& fixture) : fixture_(fixture) {}
  // Reads the fixture on each call, so the time follows the fixture's clock when a test moves it.
  core::DateTime Utc() override { return fixture_.UtcNow(); }
  bool IsServerTime() override { return true; }

 private:
  testsupport::AuthFixture& fixture_;
};

// The storage the login itself advances: its current id changes during a login, which is how the
// tests tell whether a session was started.
auth::IAuthSessionStorage& Sessions() { return auth::AuthSessionStorage::DefaultInstance(); }

TEST_F(AccountLoginTest, AGuestLogsInWithTheAuthServersTokenInTheSessionTheAuthRequestNamed) {
  UseDevelopmentBuild();
  AcceptEveryToken();
  // Read before the login, because the login turns this id into the current one. The same value
  // must then show up in the auth request's header, in the session storage and in the backend's
  // login context.
  const std::string nextSession = Sessions().NextSessionId();

  const LoginResult result = LogInAsGuest();

  const auth::AuthToken stored = agent->GetAuthToken();
  EXPECT_TRUE(result.IsNewAccount);
  EXPECT_FALSE(result.AccountId.empty());
  EXPECT_EQ(result.AccountId, stored.AccountId());
  // The fields are platform type, user id, proof and error message; a guest sign-in fills in the
  // type alone.
  EXPECT_EQ(result.AuthenticatePlatformResult, (AuthenticatePlatformResult{"SIGN_IN_WITH_GUEST", "", "", ""}));
  EXPECT_EQ(guest->calls, 1);
  EXPECT_EQ(host.configured, 1);

  const auto authRequests = auth.Server().RequestsTo(kPost, kAuthenticate);
  ASSERT_EQ(authRequests.size(), 1u);
  EXPECT_EQ(authRequests[0].Header(kSessionHeader), nextSession);
  EXPECT_EQ(Sessions().SessionId(), nextSession);

  const std::vector<AccountContext> logins = BackendLogins();
  ASSERT_EQ(logins.size(), 1u);
  // The "-" stands in for a missing id token, so that the comparison fails cleanly where
  // dereferencing an empty optional would be undefined. The timestamp is the fixture's start time
  // in Unix milliseconds.
  const AccountContext expected(result.AccountId, stored.idToken.value_or("-"), support::VelmoraUUID::GetUniqueId(),
                                nextSession, true, testsupport::AuthFixture::StartTime().ToUnixMilliseconds());
  EXPECT_EQ(logins[0], expected);
  EXPECT_TRUE(client->IsConnected());

  // The development build set at the top of the test is what adds the console sink here.
  const std::vector<SentEvent> signUp{{"af_sign_up", {}, LoggerOptions::Attribution | LoggerOptions::Console}};
  EXPECT_EQ(SentEvents(), signUp);

  // The same player again: the same account, no second sign-up.
  Await(manager->CloseAsync());
  const LoginResult again = LogInAsGuest();
  EXPECT_FALSE(again.IsNewAccount);
  EXPECT_EQ(again.AccountId, result.AccountId);
  EXPECT_EQ(BackendLogins().size(), 2u);
  EXPECT_EQ(SentEvents(), signUp);

  // The second sign-in brought a new id token, so the log is searched for the old one and the new
  // one.
  const auth::AuthToken last = agent->GetAuthToken();
  ExpectNoTokenLogged({*stored.accessToken, *stored.refreshToken, *stored.idToken, *last.idToken});
}

TEST_F(AccountLoginTest, AfterARestartTheSilentLoginReissuesForTheNewSessionWithoutThePlatform) {
  AcceptEveryToken();
  const LoginResult first = LogInAsGuest();
  const std::string firstIdToken = agent->GetAuthToken().idToken.value_or("");
  const std::size_t signUps = SentEvents().size();

  Restart();
  ASSERT_TRUE(manager->HasLoginHistory());
  // Must come after the restart, which makes a new session store; an id read earlier would belong
  // to the old one.
  const std::string nextSession = Sessions().NextSessionId();
  const LoginResult silent = Await(manager->LoginSilentlyAsync(Option()));

  EXPECT_EQ(silent.ResultCode, NimbrelErrorCode::Success);
  EXPECT_EQ(silent.AccountId, first.AccountId);
  EXPECT_FALSE(silent.IsNewAccount);
  EXPECT_EQ(silent.AuthenticatePlatformResult, AuthenticatePlatformResult{});
  // The provider's count starts over with the restart, hence 0. The auth server lives on, so its
  // single authenticate request is the one from the first login.
  EXPECT_EQ(guest->calls, 0);
  EXPECT_EQ(auth.Server().RequestsTo(kPost, kAuthenticate).size(), 1u);
  // Without server time nothing may be skipped: one reissue, for the next session.
  const auto reissues = auth.Server().RequestsTo(kPost, kReissue);
  ASSERT_EQ(reissues.size(), 1u);
  EXPECT_EQ(reissues[0].Header(kSessionHeader), nextSession);
  EXPECT_EQ(Sessions().SessionId(), nextSession);

  const auth::AuthToken reissued = agent->GetAuthToken();
  // Falling back to the old token makes a missing new one fail this assertion, which ends the test
  // before the dereferences below.
  ASSERT_NE(reissued.idToken.value_or(firstIdToken), firstIdToken);
  const std::vector<AccountContext> logins = BackendLogins();
  ASSERT_EQ(logins.size(), 2u);
  EXPECT_EQ(logins[1].accountId, first.AccountId);
  EXPECT_EQ(logins[1].credentials, *reissued.idToken);
  EXPECT_EQ(logins[1].SessionId, nextSession);
  EXPECT_EQ(SentEvents().size(), signUps);
  EXPECT_TRUE(host.Logged("LoginSilentlyAsync"));
  ExpectNoTokenLogged({firstIdToken, *reissued.accessToken, *reissued.refreshToken, *reissued.idToken});
}

TEST_F(AccountLoginTest, ASkippedReissueStillStartsANewSessionAndLogsInWithTheStoredIdToken) {
  AcceptEveryToken();
  LogInAsGuest();
  Await(manager->CloseAsync());
  const std::string stored = agent->GetAuthToken().idToken.value_or("");
  // Only the stored id token gets in from here on.
  backend.SetRejectedTokenCode(8);
  backend.AcceptToken(stored);
  // Knowing the server time is what permits the skip. Without this line the login would reissue,
  // as it does after the restart above, and the backend would refuse the new id token because it
  // accepts just the stored one.
  support::time::VelmoraTime::SetVelmoraTime(std::make_shared<ServerTimeAtFixture>(auth));
  const std::string firstSession = Sessions().SessionId();
  // No reissue request exists here to carry the session id, so the new session is proved by the
  // storage and by the backend's login context.
  const std::string nextSession = Sessions().NextSessionId();

  const LoginResult silent = Await(manager->LoginSilentlyAsync(Option()));

  EXPECT_EQ(silent.ResultCode, NimbrelErrorCode::Success);
  EXPECT_EQ(auth.Server().ReissueCount(), 0u);
  EXPECT_NE(Sessions().SessionId(), firstSession);
  EXPECT_EQ(Sessions().SessionId(), nextSession);
  const std::vector<AccountContext> logins = BackendLogins();
  ASSERT_EQ(logins.size(), 2u);
  EXPECT_EQ(logins[1].credentials, stored);
  EXPECT_EQ(logins[1].SessionId, nextSession);
}

TEST_F(AccountLoginTest, ASignUpEventGoesOutForANewAccountOnlyRoutedByTheBuildAndOnlyWhenLoggingIsOn) {
  AcceptEveryToken();
  struct Case {
    const char* name;
    const char* proof;
    bool development;
    bool loggingOn;
    bool newAccount;
    // Empty when the case must send no event.
    std::optional<LoggerOptions> sent;
  };
  // The order of the rows matters. All four use the user id "player-1" and the proof decides the
  // account: "proof-2" makes a new account in the second row, so the third row finds it known. The
  // row without logging comes last because the loop shuts the event logger down and does not start
  // it again.
  const Case cases[] = {
      {"new account, production build", "proof-1", false, true, true, LoggerOptions::Attribution},
      {"new account, development build", "proof-2", true, true, true,
       LoggerOptions::Attribution | LoggerOptions::Console},
      {"known account", "proof-2", true, true, false, std::nullopt},
      {"new account, no event-logging client", "proof-3", true, false, true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    support::VelmoraConfig::Env::OverrideEnvFlags(c.development ? support::EnvDefinitionFlags::DEV
                                                                : support::EnvDefinitionFlags::PROD);
    if (!c.loggingOn) analytics::EventLoggerManager::Shutdown();
    // The recorders keep the events of earlier rows, so each row counts from here: the second row
    // starts at 1 and must end at 2, the third must stay at 2.
    const std::size_t before = SentEvents().size();

    const AuthenticatePlatformResult platform{kGoogle, "player-1", c.proof, ""};
    const LoginResult result = Await(manager->LoginAsync(Option(), platform));
    Await(manager->CloseAsync());

    ASSERT_EQ(result.ResultCode, NimbrelErrorCode::Success);
    EXPECT_EQ(result.IsNewAccount, c.newAccount);
    // The platform result comes back whole, proof included.
    EXPECT_EQ(result.AuthenticatePlatformResult, platform);
    const auto sent = SentEvents();
    ASSERT_EQ(sent.size() - before, c.sent ? 1u : 0u);
    if (c.sent) {
      EXPECT_EQ(sent.back(), (SentEvent{"af_sign_up", {}, *c.sent}));
    }
  }
  ExpectNoTokenLogged({"proof-1", "proof-2", "proof-3"});
}

TEST_F(AccountLoginTest, TheLoginLinesShowTheOptionAndThePlatformButNeverItsProof) {
  AcceptEveryToken();
  LoginOption option = Option();
  option.userData = "hello";
  // Each field of the platform result has a value, so a field absent from the logged payload was
  // left out on purpose and not for being empty.
  Await(manager->LoginAsync(option, AuthenticatePlatformResult{kGoogle, "player-1", "proof-9", "none"}));
  Await(manager->CloseAsync());
  Await(manager->LoginSilentlyAsync(option));

  std::vector<core::Json> payloads;
  for (const auto& event : host.writer->Events()) {
    // Matches the whole message, so other records of the two logins do not count; each login must
    // leave exactly one such line.
    if (event.message == "LoginAsync" || event.message == "LoginSilentlyAsync") {
      EXPECT_EQ(event.level, LogLevel::Debug);
      EXPECT_EQ(event.logLayer, LogLayer::Nimbrel);
      ASSERT_TRUE(event.parameters.has_value());
      payloads.push_back(*event.parameters);
    }
  }
  ASSERT_EQ(payloads.size(), 2u);
  // Compared as a whole object, so a field added to or dropped from the logged option fails the
  // test until this list follows.
  const core::Json loggedOption = {
      {"host", backend.Host()},
      {"targetPlatform", 0},
      {"country", option.country},
      {"userData", "hello"},
      {"connect", {{"retryCount", 1}, {"timeoutSec", 5}}},
      {"releaseConnection", {{"retryCount", 1}, {"timeoutSec", 0}}},
      // Written before the application fills in its version.
      {"AppVersion", nullptr},
      {"AppVersionState", nullptr},
      {"compressThresholdByte", 400},
  };
  const core::Json full = {
      {"loginOption", loggedOption},
      {"platformAuthenticateResult",
       {{"PlatformType", kGoogle}, {"PlatformUserId", "player-1"}, {"ErrorMessage", "none"}}},
  };
  EXPECT_EQ(payloads[0], full);
  // The silent login logs no platform result. Its option still shows a null version although the
  // first login used the same object, so a login fills in a copy and leaves the caller's option
  // alone.
  EXPECT_EQ(payloads[1], (core::Json{{"loginOption", loggedOption}}));
  ExpectNoTokenLogged({"proof-9"});
}

// A failure of the full login on the real fakes: its code, whether it got as
// far as a session and a connection, and that it leaves the client closed.
TEST_F(AccountLoginTest, AFullLoginFailsWithTheCodeOfTheStepThatRefused) {
  // Starting a fake server and dropping it yields a well-formed host with nothing listening behind
  // it, for the case where the connection cannot open.
  auto gone = std::make_unique<testsupport::FakeBackendServer>();
  const std::string deadHost = gone->Host();
  gone.reset();
  struct Case {
    const char* name;
    // Runs before the login and may change the option as well as the fakes.
    std::function<void(LoginOption&)> arrange;
    NimbrelErrorCode code;
    bool sessionStarted;
    int backendLogins;
    // Null when the case makes no claim about the log.
    const char* errorLine;
  };
  // The rows follow the login's steps: auth server, connection, backend. Both auth refusals end in
  // the same code, and the result code in the log line tells them apart, 300 in the first and 101
  // in the second. The last two rows get as far as the backend, whose codes 12 and 14 become
  // maintenance and duplicate login.
  const std::vector<Case> cases{
      {"auth server refuses",
       [this](LoginOption&) { auth.Server().Answer(kPost, kAuthenticate, 400, R"({"resultCode":300})"); },
       NimbrelErrorCode::FailedAuthenticateUserLogin, false, 0,
       "Failed to LoginAsync with platform: SIGN_IN_WITH_GUEST, resultCode: 300"},
      // A failed platform sign-in still asks the auth server, with nothing.
      {"platform sign-in cancelled",
       [this](LoginOption& option) {
         option.targetPlatform = PlatformType::Google;
         google->SetResult(auth::PlatformAuthenticateResult(kGoogle, "cancelled"));
       },
       NimbrelErrorCode::FailedAuthenticateUserLogin, false, 0,
       "Failed to LoginAsync with platform: SIGN_IN_WITH_GOOGLE, resultCode: 101"},
      {"connection cannot open", [&deadHost](LoginOption& option) { option.host = deadHost; },
       NimbrelErrorCode::FailedConnect, true, 0, nullptr},
      {"maintenance", [this](LoginOption&) { backend.SetRejectedTokenCode(12); },
       NimbrelErrorCode::MaintenanceError, true, 1, nullptr},
      {"logged in elsewhere", [this](LoginOption&) { backend.SetRejectedTokenCode(14); },
       NimbrelErrorCode::DuplicateLogin, true, 1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoginOption option = Option();
    c.arrange(option);
    // These counts carry over from row to row, so each row is judged by the difference.
    const std::size_t authRequests = auth.Server().RequestsTo(kPost, kAuthenticate).size();
    const std::size_t logins = BackendLogins().size();
    const int connections = backend.Connections();
    const std::string session = Sessions().SessionId();

    const LoginResult result = Await(manager->LoginAsync(option));

    EXPECT_EQ(result.ResultCode, c.code);
    EXPECT_FALSE(result.Success());
    EXPECT_EQ(auth.Server().RequestsTo(kPost, kAuthenticate).size(), authRequests + 1);
    EXPECT_EQ(Sessions().SessionId() != session, c.sessionStarted);
    EXPECT_EQ(BackendLogins().size(), logins + c.backendLogins);
    // Once a session has started the connection count says nothing general: the dead host leaves
    // it unchanged, while a backend refusal comes after a connection was opened.
    if (!c.sessionStarted) {
      EXPECT_EQ(backend.Connections(), connections);
    }
    EXPECT_FALSE(client->IsConnected());
    if (c.errorLine) {
      EXPECT_TRUE(host.Logged(c.errorLine)) << ::testing::PrintToString(host.Lines());
    }
    // Removes the canned answer and the row's refusal code, so that neither reaches the next row.
    // The option needs no such step because each row makes its own.
    auth.Server().ClearAllOverrides();
    backend.SetRejectedTokenCode(8);
  }
  // Logins that failed are no sign-up, new account or not.
  EXPECT_TRUE(SentEvents().empty());
}

TEST_F(AccountLoginTest, ASilentLoginWithoutHistorySendsNothingAtAll) {
  const std::string session = Sessions().SessionId();
  const LoginResult result = Await(manager->LoginSilentlyAsync(Option()));

  EXPECT_EQ(result.ResultCode, NimbrelErrorCode::NeedAuthentication);
  EXPECT_TRUE(host.Logged("LoginSilentlyAsync: No login history"));
  // The application is asked to fill in the option even though the login then stops for lack of
  // tokens.
  EXPECT_EQ(host.configured, 1);
  EXPECT_TRUE(auth.Server().Requests().empty());
  EXPECT_EQ(backend.Connections(), 0);
  EXPECT_EQ(Sessions().SessionId(), session);
}

TEST_F(AccountLoginTest, ATripleWithOneTokenEmptyOrMissingIsNoLoginHistory) {
  // The agent reads this same storage, as the check inside the loop confirms, so a triple saved
  // here reaches the manager without any sign-in.
  const std::shared_ptr<auth::AuthTokenStorage> storage = auth::AuthTokenStorage::InstanceDict().at("");
  // An optional that holds an empty text, which is different from std::nullopt; both must count as
  // a missing token.
  const std::optional<std::string> empty = std::string();
  struct Case {
    const char* name;
    auth::AuthToken token;
  };
  const Case cases[] = {
      {"access token empty", {empty, "refresh", "id"}},
      {"access token missing", {std::nullopt, "refresh", "id"}},
      {"refresh token empty", {"access", empty, "id"}},
      {"refresh token missing", {"access", std::nullopt, "id"}},
      {"id token empty", {"access", "refresh", empty}},
      {"id token missing", {"access", "refresh", std::nullopt}},
  };
  // The stored triple is what the manager reads.
  Await(storage->SaveAsync(auth::AuthToken{"access", "refresh", "id"}));
  // The control case: a full triple does count as history, so each refusal below is due to its one
  // bad token.
  ASSERT_TRUE(manager->HasLoginHistory());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Await(storage->SaveAsync(c.token));
    // Makes sure the agent sees this row's triple, as a leftover one from the row before would
    // give the same answer.
    ASSERT_EQ(agent->GetAuthToken(), c.token);

    EXPECT_FALSE(manager->HasLoginHistory());
    const LoginResult result = Await(manager->LoginSilentlyAsync(Option()));
    EXPECT_EQ(result.ResultCode, NimbrelErrorCode::NeedAuthentication);
  }
  EXPECT_TRUE(auth.Server().Requests().empty());
  EXPECT_EQ(backend.Connections(), 0);
}

// The application may drop the manager while a login is under way; the login
// goes on with what it holds and never reads the manager again.
TEST_F(AccountLoginTest, ALoginOutlivesTheManagerDroppedWhileTheAuthServerHoldsItsRequest) {
  AcceptEveryToken();
  struct Case {
    const char* name;
    // Takes the manager as an argument because each round destroys it and builds another.
    std::function<async::Task<LoginResult>(AccountManager&)> start;
  };
  const std::vector<Case> cases{
      {"with a platform sign-in", [this](AccountManager& m) { return m.LoginAsync(Option()); }},
      {"with a platform result",
       [this](AccountManager& m) {
         return m.LoginAsync(Option(), AuthenticatePlatformResult{kGoogle, "player-1", "proof-1", ""});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string nextSession = Sessions().NextSessionId();
    const std::size_t logins = BackendLogins().size();
    const auto messages = host.writer->Messages();
    const auto debugLines = std::count(messages.begin(), messages.end(), "LoginAsync");
    // Has to be set before the login starts, or the auth server could answer before the manager is
    // dropped.
    auth.Server().Hold(kPost, kAuthenticate);
    const auto login = c.start(*manager);
    // Waits until the request is parked at the server, so the login is known to be halfway when
    // the manager goes.
    ASSERT_TRUE(testsupport::PumpMainThreadUntil([&] { return auth.Server().HeldCount(kPost, kAuthenticate) == 1; }));

    manager.reset();
    auth.Server().Release(kPost, kAuthenticate);
    const LoginResult result = Await(login);

    EXPECT_EQ(result.ResultCode, NimbrelErrorCode::Success);
    EXPECT_EQ(Sessions().SessionId(), nextSession);
    EXPECT_EQ(BackendLogins().size(), logins + 1);
    EXPECT_TRUE(client->IsConnected());
    const auto after = host.writer->Messages();
    EXPECT_EQ(std::count(after.begin(), after.end(), "LoginAsync"), debugLines + 1);
    EXPECT_EQ(host.configured, 1);

    // The login left the client connected and its manager is gone, so the client is closed
    // directly before the next round.
    Await(client->CloseAsync());
    host.configured = 0;
    // The new manager shares the old client and agent but knows no application until it is handed
    // the host.
    manager = std::make_unique<AccountManager>(client, agent);
    manager->OnInitializedFromApp(host);
  }
}

TEST_F(AccountLoginTest, ARefusedReissueEndsTheSilentLoginBeforeAnySessionOrConnection) {
  AcceptEveryToken();
  LogInAsGuest();
  Await(manager->CloseAsync());
  struct Case {
    const char* name;
    int status;
    const char* body;
    NimbrelErrorCode code;
  };
  // Status 401 with result code 100 is a plain refusal. Status 200 with result code 0 reads as
  // success but brings no tokens, so it is reported as a server error just like the 500.
  const Case cases[] = {
      {"refresh token refused", 401, R"({"resultCode":100})", NimbrelErrorCode::FailedAuthTokenReissue},
      {"answer without tokens", 200, R"({"resultCode":0})", NimbrelErrorCode::InternalAuthServerError},
      {"server error", 500, R"({"resultCode":300})", NimbrelErrorCode::InternalAuthServerError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auth.Server().Answer(kPost, kReissue, c.status, c.body);
    const std::string session = Sessions().SessionId();
    const int connections = backend.Connections();

    const LoginResult result = Await(manager->LoginSilentlyAsync(Option()));

    // The second and third rows would get NeedAuthentication if a failed reissue had wiped the
    // stored tokens, so these codes also show that the tokens survive it.
    EXPECT_EQ(result.ResultCode, c.code);
    EXPECT_EQ(Sessions().SessionId(), session);
    EXPECT_EQ(backend.Connections(), connections);
  }
}

// What no loopback server can force: the client's close has completed before
// a failed login returns.
TEST(AccountLoginClose, AFailedConnectionOrBackendLoginClosesTheClientBeforeTheResult) {
  testsupport::AuthFixture auth;
  // An empty provider registry is enough, since the login below is handed a finished platform
  // result and asks no provider.
  auto agent = auth::AuthAgent::Create(std::make_shared<auth::AuthProviderRegistry>(), 7, "");
  agent->SetTimerService(auth.ClockPtr());
  struct Case {
    const char* name;
    NimbrelErrorCode init;
    std::int32_t login;
    NimbrelErrorCode code;
    // Includes the closing "close", which must be the last call.
    std::vector<std::string> callsBeforeClose;
  };
  // The last row uses a number of the game's own to show that a backend code is passed through
  // unchanged as the result code.
  const Case cases[] = {
      {"connection fails", NimbrelErrorCode::FailedConnect, 0, NimbrelErrorCode::FailedConnect,
       {"initialize", "close"}},
      {"maintenance", NimbrelErrorCode::Success, 12, NimbrelErrorCode::MaintenanceError,
       {"initialize", "login *", "close"}},
      {"logged in elsewhere", NimbrelErrorCode::Success, 14, NimbrelErrorCode::DuplicateLogin,
       {"initialize", "login *", "close"}},
      {"a code of the game's own", NimbrelErrorCode::Success, 7001, static_cast<NimbrelErrorCode>(7001),
       {"initialize", "login *", "close"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto client = std::make_shared<testsupport::RecordingBaseClient>();
    client->init_result = c.init;
    client->login_error_code = c.login;
    // Keeps the close pending, so the test can see whether the login waits for it.
    client->HoldCloses();
    // No host is attached, so the login also has to work without the application's logger and
    // option hook.
    AccountManager manager(client, agent);

    const auto login = manager.LoginAsync(LoginOption{}, AuthenticatePlatformResult{"SIGN_IN_WITH_GUEST", "", "", ""});
    ASSERT_TRUE(
        testsupport::PumpMainThreadUntil([&] { return !client->calls.empty() && client->calls.back() == "close"; }));
    std::vector<std::string> calls = client->calls;
    // What follows "login " is not compared here; only the order of the calls matters.
    for (auto& call : calls) {
      if (call.rfind("login ", 0) == 0) call = "login *";
    }
    EXPECT_EQ(calls, c.callsBeforeClose);
    // The heart of the test: the close has been asked for but has not finished, so the login must
    // still be pending. It may complete only after the release below.
    EXPECT_FALSE(login.IsCompleted());

    client->ReleaseClose();
    EXPECT_EQ(auth.Await(login).ResultCode, c.code);
  }
}

TEST(AccountManagerClient, OnlyANimbrelClientOffersTheOptionalSetting) {
  testsupport::AuthFixture auth;
  auto agent = auth::AuthAgent::Create(std::make_shared<auth::AuthProviderRegistry>(), 7, "");
  const AccountManager manager(std::make_shared<testsupport::RecordingBaseClient>(), agent);
  // Any other exception type passes the handler and fails the test too.
  try {
    manager.OptionalSetting();
    ADD_FAILURE() << "a client that is no NimbrelClient offered the optional setting";
  } catch (const core::NotSupportedException& e) {
    EXPECT_STREQ(e.what(), "Optional setting only available with NimbrelClient.");
  }
}

TEST(AccountResults, AFailedResultCannotBeASuccess) {
  try {
    LoginResult::CreateFailedResult(NimbrelErrorCode::Success);
    ADD_FAILURE() << "Success was taken as a failure";
  } catch (const core::ArgumentException& e) {
    EXPECT_STREQ(e.what(), "Failed result code must not be Success");
  }
  // The number is pinned along with the name, so renumbering the enum fails here.
  const LinkPlatformResult duplicate = LinkPlatformResult::CreateFailedResult(NimbrelErrorCode::DuplicatePlatform);
  EXPECT_FALSE(duplicate.Success());
  EXPECT_EQ(static_cast<int>(duplicate.ResultCode), 401);
}

}  // namespace
}  // namespace bc::backend::account_test

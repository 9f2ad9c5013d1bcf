/*
 * Wires one auth agent into both an account manager and a backend client, the client reaching it
 * through a token adapter, so a sign-in made through the agent shows up on both sides. Control
 * then runs from a sign-in, which stores the tokens, to OpenAndLogIn, which presents the stored id
 * token to the backend fake and so needs the sign-in first. Log lines from the manager's host and
 * from the ambient scope go to separate writers, and LinesOf turns either record into comparable
 * values.
 */
#include "tests/backend/services/account/account_platforms_fixture.h"

#include <ostream>
#include <utility>

#include "auth/providers/auth_provider_registry.h"
#include "auth/providers/sign_in_with_guest_auth_provider.h"
#include "backend/core/connection/connector.h"
#include "backend/core/connection/nimbrel_callback.h"
#include "backend/services/account/auth_token_provider_adapter.h"
#include "platform/core/enum_names.h"

namespace bc::backend::account_test {

void PrintTo(const LogLine& line, std::ostream* out) {
  *out << core::EnumToString(line.level) << "/" << core::EnumToString(line.layer) << " \"" << line.message << '"';
}

AccountPlatformsTest::AccountPlatformsTest() {
  NimbrelCallback::Init();
  agent = auth::AuthAgent::Create(std::make_shared<auth::AuthProviderRegistry>(
                                      std::vector<std::shared_ptr<auth::IAuthProvider>>{
                                          std::make_shared<auth::SignInWithGuestAuthProvider>(), google, apple}),
                                  7, "");
  // The agent runs on the fixture's clock while the connector has connectorClock, so advancing one
  // leaves the other where it was.
  agent->SetTimerService(fixture.ClockPtr());
  client = std::make_shared<NimbrelClient>(
      std::make_unique<Connector>(std::make_shared<AuthTokenProviderAdapter>(agent), connectorClock));
  manager = std::make_shared<AccountManager>(client, agent);
  manager->OnInitializedFromApp(host);
  // Opened last, so the construction above runs outside the scope.
  ambient_.emplace(LoggerScope::Create(testsupport::LoggerWritingTo(ambientWriter), std::nullopt));
}

AccountPlatformsTest::~AccountPlatformsTest() {
  ambient_.reset();
  // The connection's loops end while the fakes and the clock still exist.
  const auto closing = client->CloseAsync();
  // A fatal assertion returns from its function and cannot be used in a destructor, hence
  // ADD_FAILURE.
  if (!testsupport::PumpMainThreadUntilComplete(closing)) ADD_FAILURE() << "CloseAsync did not end at tear-down";
}

auth::AuthenticateResult AccountPlatformsTest::SignIn(const auth::PlatformAuthenticateResult& platformResult) {
  const auth::AuthenticateResult result = fixture.Await(agent->AuthenticateAsync(platformResult));
  EXPECT_EQ(result.ResultCode, 0) << result.ToString();
  return result;
}

auth::AuthenticateResult AccountPlatformsTest::SignInAsGuest() {
  const auto platformResult =
      fixture.Await(agent->AuthenticatePlatformAsync(std::string(auth::PlatformTypeConst::SignInWithGuest), nullptr));
  return SignIn(platformResult);
}

void AccountPlatformsTest::OpenAndLogIn() {
  // A missing token becomes empty text, which the next assertion stops. A fatal assertion here
  // leaves this helper alone; the calling test carries on.
  const std::string idToken = agent->GetAuthToken().idToken.value_or("");
  ASSERT_FALSE(idToken.empty());
  // The backend fake has to know the token before LoginAsync presents it.
  backend.AcceptToken(idToken);
  LoginOption option;
  option.host = backend.Host();
  option.country = "KR";
  // The connection logs apart from the manager.
  const auto connectionLog = testsupport::LoggerWritingTo(std::make_shared<testsupport::RecordingLogWriter>());
  ASSERT_EQ(Await(client->InitializeAsync(connectionLog, option)), NimbrelErrorCode::Success);
  const AccountContext context(manager->AccountId(), idToken, "uuid-1", fixture.Sessions().SessionId(), true, 0);
  ASSERT_EQ(Await(client->LoginAsync(context)).response.errorCode, 0);
  ASSERT_TRUE(client->IsConnected());
}

std::vector<LogLine> AccountPlatformsTest::LinesOf(const testsupport::RecordingLogWriter& writer) {
  std::vector<LogLine> lines;
  for (const auto& event : writer.Events()) lines.push_back({event.level, event.logLayer, event.message});
  return lines;
}

}  // namespace bc::backend::account_test

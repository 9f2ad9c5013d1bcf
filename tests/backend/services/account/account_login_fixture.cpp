#include "tests/backend/services/account/account_login_fixture.h"

#include <map>
#include <utility>

#include "analytics/auto_track_options.h"
#include "analytics/event_logger_manager.h"
#include "platform/engine/application.h"
#include "testsupport/event_logging_fakes.h"
#include "auth/session/auth_session_storage.h"
#include "backend/core/connection/connector.h"
#include "backend/core/connection/nimbrel_callback.h"
#include "testsupport/main_thread_pump.h"

namespace bc::backend::account_test {

RecordingHost::RecordingHost() {
  Logger::Builder builder;
  builder.SetMinimumLevel(LogLevel::Trace).AddWriter(writer);
  logger_ = builder.Build();
}

void RecordingHost::ConfigureLoginOption(LoginOption& option) {
  ++configured;
  option.AppVersion = core::Version(1, 2, 3);
}

std::vector<std::string> RecordingHost::Lines() const {
  std::vector<std::string> lines;
  for (const auto& event : writer->Events()) {
    lines.push_back(event.message + (event.parameters ? " " + event.parameters->dump() : ""));
  }
  return lines;
}

bool RecordingHost::Logged(const std::string& message) const {
  for (const auto& line : writer->Messages()) {
    if (line == message) return true;
  }
  return false;
}

AccountLoginTest::AccountLoginTest() {
  // Every line the auth package can write is checked for tokens too.
  testsupport::AuthFixture::EnableAuthVerbose();
  NimbrelCallback::Init();
  // Sends stay in the test: no connectivity checks, no cache files, no
  // session events; the sequence counter writes into the test's folder.
  auto app = engine::Application::DefaultInfo();
  app.persistent_data_path = auth.CredentialFolder();
  engine::Application::SetInfo(app);
  auto noSessionEvents = std::make_shared<analytics::EventLoggingAutoTrackOptions>();
  noSessionEvents->trackSessionStart = noSessionEvents->trackSessionPause = false;
  noSessionEvents->trackSessionResume = noSessionEvents->trackSessionEnd = false;
  analytics::EventLoggerCollaborators collaborators;
  collaborators.connectivity = std::make_shared<testsupport::FakeConnectivity>();
  collaborators.storage = std::make_shared<testsupport::RecordingEventStore>();
  collaborators.autoTrackOptions = noSessionEvents;
  analytics::EventLoggerManager::Initialize({consoleEvents, attributionEvents},
                                            analytics::EventLogClientConfig(analytics::LoggerOptions::Console),
                                            collaborators);
  MakeAgentAndManager();
}

AccountLoginTest::~AccountLoginTest() {
  CloseClient();
  manager.reset();
  client.reset();
}

void AccountLoginTest::MakeAgentAndManager() {
  guest = std::make_shared<CountingGuestProvider>();
  google = std::make_shared<testsupport::RecordingAuthProvider>(std::string(auth::PlatformTypeConst::SignInWithGoogle));
  agent = auth::AuthAgent::Create(
      std::make_shared<auth::AuthProviderRegistry>(std::vector<std::shared_ptr<auth::IAuthProvider>>{guest, google}),
      7, "");
  agent->SetTimerService(auth.ClockPtr());
  auto connector = std::make_unique<Connector>(std::make_shared<testsupport::ScriptedAuthTokenProvider>(),
                                               connectionClock);
  client = std::make_shared<NimbrelClient>(std::move(connector));
  manager = std::make_unique<AccountManager>(client, agent);
  manager->OnInitializedFromApp(host);
}

void AccountLoginTest::CloseClient() {
  if (client == nullptr) return;
  const auto closing = client->CloseAsync();
  if (!testsupport::PumpMainThreadUntilComplete(closing)) ADD_FAILURE() << "CloseAsync did not complete";
}

void AccountLoginTest::Restart() {
  CloseClient();
  manager.reset();
  client.reset();
  agent.reset();
  auth.Credentials().Reload();
  auth::AuthSessionStorage::SetDefaultInstance(std::make_shared<auth::AuthSessionStorage>(
      std::make_shared<testsupport::AuthTestTimeProvider>(auth.Clock(), testsupport::AuthFixture::StartTime())));
  MakeAgentAndManager();
}

std::vector<SentEvent> AccountLoginTest::SentEvents() const {
  // One entry per event sequence number, in sending order, with the bits of
  // every sink that got it.
  std::map<std::int32_t, SentEvent> sent;
  for (const auto& sink : {consoleEvents, attributionEvents}) {
    for (const auto& event : sink->Events()) {
      const auto* number = event.ParamList.back().value.As<std::int32_t>();
      SentEvent& entry = sent[number ? *number : -1];
      entry.EventName = event.EventName;
      entry.ParamList.assign(event.ParamList.begin(), event.ParamList.end() - 2);
      entry.LoggerOptions = entry.LoggerOptions | event.LoggerOptions;
    }
  }
  std::vector<SentEvent> ordered;
  for (auto& [number, event] : sent) ordered.push_back(std::move(event));
  return ordered;
}

LoginOption AccountLoginTest::Option() const {
  LoginOption option;
  option.host = backend.Host();
  option.connect = TimeoutOption{1, 5};
  return option;
}

LoginResult AccountLoginTest::LogInAsGuest() {
  const LoginResult result = Await(manager->LoginAsync(Option()));
  EXPECT_EQ(result.ResultCode, NimbrelErrorCode::Success);
  return result;
}

std::vector<AccountContext> AccountLoginTest::BackendLogins() const {
  std::vector<AccountContext> contexts;
  for (const auto& frame : backend.Received()) {
    if (!frame.envelope || frame.envelope->methodInfo.ToString() != "IAccountRpc/Login") continue;
    contexts.push_back(core::Json::parse(frame.envelope->requestJson.value_or("{}")).get<LoginRequest>().context);
  }
  return contexts;
}

void AccountLoginTest::ExpectNoTokenLogged(const std::vector<std::string>& tokens) {
  std::vector<std::string> lines = host.Lines();
  for (const auto& entry : auth.Capture().Entries()) lines.push_back(entry.message);
  for (const auto& token : tokens) {
    ASSERT_FALSE(token.empty());
    for (const auto& line : lines) EXPECT_EQ(line.find(token), std::string::npos) << line;
  }
}

}  // namespace bc::backend::account_test

// The application built as the game builds it, against the loopback settings
// function, auth server and backend: what its provider holds, which misuse
// stops the build, and the order of its release.
#include "backend/services/app/nimbrel_application_builder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "auth/agent/auth_agent.h"
#include "auth/providers/auth_provider_registry.h"
#include "auth/providers/sign_in_with_guest_auth_provider.h"
#include "backend/core/connection/connector.h"
#include "backend/core/connection/nimbrel_callback.h"
#include "backend/core/connection/nimbrel_client.h"
#include "backend/core/log/nim_log.h"
#include "backend/services/io/engine_file_system_helper.h"
#include "backend/services/settings/nimbrel_config_asset.h"
#include "platform/async/manual_clock.h"
#include "platform/core/errors.h"
#include "platform/engine/resources.h"
#include "platform/sdk/cloud/http_cloud_sdk.h"
#include "support/config/velmora_config_asset.h"
#include "testsupport/auth_fixture.h"
#include "testsupport/fake_backend_server.h"
#include "testsupport/main_thread_pump.h"
#include "testsupport/recording_log_writer.h"
#include "testsupport/scripted_auth_token_provider.h"
#include "testsupport/settings_function_fake.h"

namespace bc::backend {
namespace {

using testing::HasSubstr;

// The fixture builds as 1.2.3, so the lookup should land on the entry whose payload is "current".
// The 1.2.4 entry has no payload, so a wrong match shows up in the payload check.
const std::string kWithEntry = R"({"AppVersions": {
  "1.2.3": {"AosServerStatus": "Open", "AdditionalPayload": "current"},
  "1.2.4": {"AosServerStatus": "Open"}}})";
// The same list without 1.2.3: a build as 1.2.3 succeeds but finds no entry for itself.
const std::string kWithoutEntry = R"({"AppVersions": {"1.2.4": {"AosServerStatus": "Open"}}})";

// A service the provider makes and releases, telling the test when.
struct ReleaseProbe {
  // Must hold a callable before release, because Dispose calls it unchecked and an empty
  // std::function throws std::bad_function_call.
  std::function<void()> onDispose;
  void Dispose() { onDispose(); }
};

class NimbrelApplicationTest : public ::testing::Test {
 protected:
  // The settings fake is built in the initializer list, since its address goes into the SDK
  // settings before a build can ask for them. The caches are cleared after the assets are
  // registered, so that the next load comes from these factories and not from an asset an earlier
  // test left behind.
  NimbrelApplicationTest()
      : settings("proj-1", NimbrelConfigAsset::DefaultRegion, NimbrelConfigAsset::DefaultFunctionName) {
    NimbrelCallback::Init();
    sdk::cloud::CloudSdk::SetSettings({settings.BaseAddress(), "proj-1"});
    engine::Resources::Register("NimbrelConfigAsset", [] { return std::make_shared<NimbrelConfigAsset>(); });
    NimbrelConfigAsset::ClearCache();
    engine::Resources::Register("VelmoraConfigAsset", [] {
      auto asset = std::make_shared<support::VelmoraConfigAsset>();
      // The same 7 comes back as GameId() in the account manager step, which shows that the
      // builder read this asset.
      asset->ReadJson(core::Json{{"gameId", 7}});
      return asset;
    });
    support::VelmoraConfigAsset::ClearCache();
    settings.SetDocument(kWithEntry);
    // The auth fake mints a new id token per sign-in.
    backend.SetRejectedTokenCode(0);
    // Pins the version to the entry in kWithEntry, so the tests don't depend on the version the
    // engine reports.
    builder.OverrideAppVersion("1.2.3");
  }
  ~NimbrelApplicationTest() override {
    // The client is null when a test never ran the account manager step. After a test that
    // disposed its application this is a second close. EXPECT is used so that a close that doesn't
    // finish still lets the global registrations below be undone.
    if (client != nullptr) {
      const auto closing = client->CloseAsync();
      EXPECT_TRUE(testsupport::PumpMainThreadUntilComplete(closing));
    }
    engine::Resources::Unregister("NimbrelConfigAsset");
    engine::Resources::Unregister("VelmoraConfigAsset");
    NimbrelConfigAsset::ClearCache();
    support::VelmoraConfigAsset::ClearCache();
  }

  // The manager over a guest agent and a client on the test's clock, made
  // from the step the builder hands over.
  NimbrelApplication::Builder& WithAccountManager() { return WithAccountManager(builder); }
  // The step captures the fixture and stores the client and manager in it, so running it for
  // another builder replaces both, and the fixture then refers to the latest pair.
  NimbrelApplication::Builder& WithAccountManager(NimbrelApplication::Builder& target) {
    return target.BuildAccountManager([this](AccountManagerBuilder& accountManagerBuilder) {
      EXPECT_EQ(accountManagerBuilder.GameId(), 7);
      auto agent = auth::AuthAgent::Create(std::make_shared<auth::AuthProviderRegistry>(
                                               std::vector<std::shared_ptr<auth::IAuthProvider>>{
                                                   std::make_shared<auth::SignInWithGuestAuthProvider>()}),
                                           7, "");
      // The agent's timers run on the auth fixture's clock, the connector on connectionClock, so a
      // test can advance one without the other.
      agent->SetTimerService(auth.ClockPtr());
      client = std::make_shared<NimbrelClient>(std::make_unique<Connector>(
          std::make_shared<testsupport::ScriptedAuthTokenProvider>(), connectionClock));
      // Kept as well as returned, so that tests can compare this very instance with the one the
      // application and its provider hand out.
      manager = std::make_shared<AccountManager>(client, agent);
      return manager;
    });
  }

  // Ends the build; the application, or null with the error kept.
  std::shared_ptr<NimbrelApplication> Build() { return Build(builder); }
  // The outcome travels in the task: the error is stored first, and Result() is read when there is
  // none, since it would rethrow. A later call overwrites buildError, and a successful one sets it
  // to null.
  std::shared_ptr<NimbrelApplication> Build(NimbrelApplication::Builder& target) {
    auto building = target.BuildAsync();
    EXPECT_TRUE(testsupport::PumpMainThreadUntilComplete(building));
    buildError = building.Error();
    return buildError ? nullptr : building.Result();
  }

  // An exception_ptr can't be inspected directly, so it is rethrown to reach its text. The result
  // is empty when the last build succeeded; an error not derived from std::exception would escape
  // to the caller.
  std::string BuildErrorText() const {
    try {
      if (buildError) std::rethrow_exception(buildError);
    } catch (const std::exception& error) {
      return error.what();
    }
    return "";
  }

  // Members are destroyed in reverse order, so the builder and the fixture's references to the
  // manager and client go before the clock and the fake servers declared above them.
  testsupport::AuthFixture auth;
  testsupport::FakeBackendServer backend;
  testsupport::SettingsFunctionFake settings;
  async::ManualClock connectionClock;
  std::shared_ptr<NimbrelClient> client;
  std::shared_ptr<AccountManager> manager;
  NimbrelApplication::Builder builder;
  std::exception_ptr buildError;
};

// Parts are compared by pointer, not by content: the provider, the application's accessors and the
// fixture must all reach the same instances.
TEST_F(NimbrelApplicationTest, TheBuiltProviderHoldsTheApplicationsParts) {
  const auto logger = testsupport::LoggerWritingTo(std::make_shared<testsupport::RecordingLogWriter>());
  WithAccountManager().SetLogger([logger] { return logger; });
  const auto app = Build();
  ASSERT_NE(app, nullptr) << BuildErrorText();
  EXPECT_EQ(settings.CallCount(), 1) << "the build refreshes the settings once";
  ASSERT_NE(app->AppSettingManager()->GetCurrentAppVersionState(), nullptr);
  EXPECT_EQ(app->Version(), core::Version(1, 2, 3));

  core::ServiceProvider& services = *app->Services();
  // GetAsync keeps one shared task, so its result is the same object the build registered. It is
  // pumped like the other tasks because its work may need the main thread.
  auto helper = EngineFileSystemHelper::GetAsync();
  ASSERT_TRUE(testsupport::PumpMainThreadUntilComplete(helper));
  EXPECT_EQ(services.GetService<EngineFileSystemHelper>(), helper.Result());
  EXPECT_EQ(services.GetService<NimbrelApplication>().get(), app.get());
  EXPECT_EQ(services.GetService<ILogger>(), logger);
  EXPECT_EQ(app->Logger(), logger);
  EXPECT_EQ(services.GetService<AppSettingManager>(), app->AppSettingManager());
  EXPECT_EQ(services.GetService<AccountManager>(), manager);
  EXPECT_EQ(app->AccountManager(), manager);
  ASSERT_NE(app->ResourceManager(), nullptr);
  EXPECT_EQ(services.GetService<ResourceManager>(), app->ResourceManager());
  // Sharing one settings manager means that resources and the application look at the same version
  // state.
  EXPECT_EQ(app->ResourceManager()->AppSettingManager(), app->AppSettingManager());
  EXPECT_EQ(app->ResourceManager()->ProjectId(), "proj-1");
  // The bucket name is derived from the project id: "proj-1" gives "nimbrel-proj-1".
  EXPECT_EQ(app->ResourceManager()->FileStorage().Bucket(), "nimbrel-proj-1");
  EXPECT_EQ(services.GetService<MaintenanceNoticeManager>(), app->MaintenanceNoticeManager());
  ASSERT_NE(app->MaintenanceNoticeManager(), nullptr);

  // Resolved twice to show a stable instance, then matched with the client itself. The cast
  // selects the client's IRpcGetter base, whose address need not equal that of the whole object.
  const auto first = services.GetService<IRpcGetter>();
  const auto second = services.GetService<IRpcGetter>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  EXPECT_EQ(first.get(), &app->RpcGetter());
  EXPECT_EQ(first.get(), static_cast<IRpcGetter*>(client.get()));

  // The managers log under the application's logger.
  EXPECT_EQ(app->AppSettingManager()->Logger()->Parent(), logger);
  EXPECT_EQ(app->ResourceManager()->Logger()->Parent(), logger);
  EXPECT_EQ(app->ResourceManager()->Logger()->Name(), "ResourceManager");
  EXPECT_EQ(manager->Logger()->Parent(), logger);
  // The link runs both ways: the application holds the manager, and the manager points back at the
  // application.
  EXPECT_EQ(manager->App(), app.get());
}

// Starts with setters that refuse bad input at once, then runs a build without the account manager
// step, whose error arrives through the task.
TEST_F(NimbrelApplicationTest, MisuseIsRefusedAndAMissingAccountManagerMakesNoApplication) {
  // Other exception types pass through and fail the test, and an action that throws nothing
  // returns a text that can't match the expected one.
  const auto argumentNullText = [](const std::function<void()>& action) -> std::string {
    try {
      action();
    } catch (const core::ArgumentNullException& error) {
      return error.what();
    }
    return "no ArgumentNullException";
  };
  // A null factory is refused here, whereas a factory that returns null is accepted and leaves the
  // default logger in place.
  EXPECT_EQ(argumentNullText([&] { builder.SetLogger(nullptr); }), "Value cannot be null. (Parameter 'loggerFactory')");
  EXPECT_THROW(builder.OverrideAppVersion("1.2.x"), core::FormatException);
  EXPECT_EQ(builder.Version(), core::Version(1, 2, 3)) << "a refused text leaves the version";
  EXPECT_EQ(NimbrelApplication::Builder().Version(), core::Version::Parse(engine::Application::Version()));

  int loggersMade = 0;
  builder.SetLogger([&] {
    ++loggersMade;
    return nullptr;
  });
  EXPECT_EQ(Build(), nullptr);
  EXPECT_THROW(std::rethrow_exception(buildError), core::ArgumentNullException);
  EXPECT_EQ(BuildErrorText(), "missing 'BuildAccountManager' (Parameter 'AccountManager')");
  EXPECT_EQ(loggersMade, 0) << "no application was constructed";
  // With no helper registered and no settings call made, the check for the account manager must
  // come before both of those steps.
  EXPECT_FALSE(builder.Services().Contains<EngineFileSystemHelper>());
  EXPECT_EQ(settings.CallCount(), 0);
  // The failed attempt has used up the builder. Nothing is pumped here, so the refusal can't
  // depend on main-thread work.
  EXPECT_THROW(builder.BuildAsync().Result(), core::InvalidOperationException) << "built once";
}

// One recorded call means that the 500 was not retried. The account manager step had already run
// by then, which is why the builder still holds a manager to examine.
TEST_F(NimbrelApplicationTest, ASettingsFailureFailsTheBuild) {
  settings.SetStatus(500);
  WithAccountManager();
  EXPECT_EQ(Build(), nullptr);
  EXPECT_THAT(BuildErrorText(), HasSubstr("500"));
  EXPECT_EQ(settings.CallCount(), 1);
  // The application the failed build made is gone; its manager forgot it.
  ASSERT_NE(builder.AccountManager(), nullptr);
  EXPECT_EQ(builder.AccountManager()->App(), nullptr);
}

TEST_F(NimbrelApplicationTest, TheLoginOptionGetsTheVersionAndItsEntryIfAny) {
  struct Case {
    std::string document;
    std::optional<std::string> payload;  // of the entry filled in; none for no entry
  };
  for (const Case& c : std::vector<Case>{{kWithEntry, "current"}, {kWithoutEntry, std::nullopt}}) {
    SCOPED_TRACE(c.document);
    settings.SetDocument(c.document);
    // A builder can be built once, so each document gets its own.
    NimbrelApplication::Builder fresh;
    WithAccountManager(fresh).OverrideAppVersion(core::Version(1, 2, 3)).SetLogger([] { return nullptr; });
    const auto app = Build(fresh);
    ASSERT_NE(app, nullptr) << BuildErrorText();

    LoginOption option;
    app->ConfigureLoginOption(option);
    EXPECT_EQ(option.AppVersion, core::Version(1, 2, 3));
    // Stops before the dereference below if the two disagree. With kWithoutEntry both are empty,
    // while AppVersion is still 1.2.3.
    ASSERT_EQ(option.AppVersionState.has_value(), c.payload.has_value());
    if (c.payload) {
      EXPECT_EQ(option.AppVersionState->AdditionalPayload, c.payload);
    }

    // A factory answering no logger leaves the default one.
    EXPECT_EQ(app->Logger()->Name(), "NimbrelApplication");
    EXPECT_EQ(app->Logger()->Parent(), NimLog::Root());
    // Disposed inside the loop because the next pass replaces the fixture's client, and the
    // destructor closes the last one alone.
    const auto closing = app->DisposeAsync();
    ASSERT_TRUE(testsupport::PumpMainThreadUntilComplete(closing));
  }
}

// The probe reads the connection state at the moment the provider releases it, so the journal text
// records the order of the two steps.
TEST_F(NimbrelApplicationTest, DisposeClosesTheConnectionBeforeReleasingTheServices) {
  std::vector<std::string> journal;
  WithAccountManager().ConfigureServices([&](core::ServiceCollection& services, NimbrelApplication::Builder&) {
    // These lambdas refer to the journal and the fixture, so both must outlive the application.
    // The journal is declared before app and is therefore destroyed after it.
    services.AddSingleton<ReleaseProbe>([&](core::ServiceProvider&) {
      return std::make_shared<ReleaseProbe>(ReleaseProbe{[&] {
        journal.push_back(client->IsConnected() ? "released while connected" : "released after the close");
      }});
    });
  });
  const auto app = Build();
  ASSERT_NE(app, nullptr) << BuildErrorText();
  // Makes sure the probe exists; without an instance there would be no release to record.
  ASSERT_NE(app->Services()->GetService<ReleaseProbe>(), nullptr);

  LoginOption option;
  option.host = backend.Host();
  const auto login = auth.Await(app->AccountManager()->LoginAsync(option));
  ASSERT_EQ(login.ResultCode, NimbrelErrorCode::Success);
  // Without a live connection the journal would read "released after the close" whatever the
  // order, and the test would prove nothing.
  ASSERT_TRUE(client->IsConnected());

  const auto disposing = app->DisposeAsync();
  ASSERT_TRUE(testsupport::PumpMainThreadUntilComplete(disposing));
  // Rethrows an error from the disposal, which completion alone doesn't reveal.
  disposing.Result();
  // One entry also shows that the probe was released a single time.
  EXPECT_EQ(journal, std::vector<std::string>{"released after the close"});
  EXPECT_FALSE(client->IsConnected());
  EXPECT_THROW(app->Services()->GetService<ReleaseProbe>(), core::ObjectDisposedException);
}

}  // namespace
}  // namespace bc::backend

/*
 * Steps MobileGoogleAuthProvider frame by frame against a fake Google client and checks the result
 * record, the SDK configuration, sign-outs and log lines. The fixture sets the current scheduler,
 * setting resource, application info and default client, which a test can replace before it
 * creates the provider. A test then starts a sign-in, ends it through the driver or a
 * cancellation, and runs a frame so that the provider notices. A blank client id faults the task,
 * while sign-in errors and cancellation become failure records.
 */
#include "auth/providers/mobile_google_auth_provider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "auth/providers/google_signin_setting.h"
#include "platform/async/cancellation_token_source.h"
#include "platform/async/frame_scheduler.h"
#include "platform/async/main_thread_context.h"
#include "platform/core/errors.h"
#include "platform/engine/application.h"
#include "platform/engine/capture_sink.h"
#include "platform/engine/resources.h"
#include "platform/sdk/signin/google/fake_google_signin.h"
#include "support/config/velmora_config.h"
#include "support/log/package_loggers.h"

namespace bc::auth {
namespace {

namespace google = sdk::google_signin;
using testing::HasSubstr;

const std::string kMissingIdText = "WebClientId가 필요해요!";

class MobileGoogleAuthProviderTest : public testing::Test {
 protected:
  void SetUp() override {
    // Debug lines must be switched on, or the check that a blank client id logs none would prove
    // nothing.
    support::AuthVLog::EnableFlags(support::LogLevel::Verbose | support::LogLevel::Debug);
    previous_frames_ = async::FrameScheduler::SetCurrent(&frames_);
    // The spaces are deliberate: the credentials are expected to carry the trimmed "web-id.apps".
    UseWebClientId("  web-id.apps  ");
    RunOn(engine::RuntimePlatform::LinuxPlayer);
    UseFreshClient();
  }
  void TearDown() override {
    // The scheduler is shut down while it is still the current one. Then the earlier pointer goes
    // back, so the current pointer does not refer to frames_ once the fixture is destroyed.
    frames_.Shutdown();
    async::FrameScheduler::SetCurrent(previous_frames_);
  }

  static void UseWebClientId(const std::string& id) {
    // The id is captured by value because the loader can run after this function has returned.
    engine::Resources::Register("GoogleSigninSetting", [id] {
      auto setting = std::make_shared<GoogleSigninSetting>();
      setting->_webClientId = id;
      return setting;
    });
    // A setting loaded earlier would otherwise hide the newly registered one.
    GoogleSigninSetting::ClearCache();
  }
  static void RunOn(engine::RuntimePlatform platform) {
    auto info = engine::Application::DefaultInfo();
    info.platform = platform;
    engine::Application::SetInfo(info);
  }
  // A new client starts with fresh counters and records, so a table case does not see calls from
  // the case before it. The fixture keeps its own pointer to read them.
  void UseFreshClient() {
    client_ = std::make_shared<google::FakeGoogleSignIn>();
    google::GoogleSignIn::SetDefaultInstance(client_);
  }
  // The order matters: the frame number goes up, the scheduler runs that frame, and then work
  // queued for the main thread is drained. After one call both kinds of waiting work have had a
  // turn.
  void Frame() {
    ++frame_;
    frames_.BeginFrame(frame_);
    frames_.Run({0.016, 0.016, frame_});
    async::MainThreadContext::Instance().Drain();
  }
  // Lines of one level, e.g. "|DEBUG|".
  std::vector<std::string> Lines(const std::string& level) const {
    std::vector<std::string> lines;
    for (const auto& message : capture_.Messages()) {
      if (message.find(level) != std::string::npos) lines.push_back(message);
    }
    return lines;
  }

  engine::LogCapture capture_;
  async::FrameScheduler frames_;
  async::FrameScheduler* previous_frames_ = nullptr;
  std::int64_t frame_ = 0;
  std::shared_ptr<google::FakeGoogleSignIn> client_;
};

TEST_F(MobileGoogleAuthProviderTest, ABlankWebClientIdFailsTheTaskBeforeAnythingIsLoggedOrStarted) {
  UseWebClientId(" \t ");
  MobileGoogleAuthProvider provider;
  auto task = provider.AuthenticateAsync(nullptr, {});
  // No frame has run yet, so the fault must be there as soon as the call returns.
  ASSERT_TRUE(task.IsFaulted());
  try {
    (void)task.Result();
    FAIL() << "no error";
  } catch (const core::InvalidOperationException& e) {
    EXPECT_THAT(e.what(), HasSubstr(std::string(kMissingIdText) + ", 해당 게임의 Google Cloud Platform Project"));
    EXPECT_THAT(e.what(), HasSubstr("GoogleSigninSetting.asset의 WebClientId필드에 기입해주세요."));
    EXPECT_THAT(e.what(), HasSubstr("FATAL"));
  }
  EXPECT_TRUE(Lines("|DEBUG|").empty());
  EXPECT_EQ(client_->sign_in_calls, 0);
}

TEST_F(MobileGoogleAuthProviderTest, ASignInPolledEachFrameGivesTheCredentialsForTheProvidersOwnClientId) {
  using P = engine::RuntimePlatform;
  using F = support::EnvDefinitionFlags;
  struct Case {
    const char* name;
    P platform;
    F env;
    bool otherConfigurationInstalled;
    int signOuts;
    bool debugLogging;
  };
  const std::vector<Case> cases = {
      {"android signs out at once", P::Android, F::DEV, false, 1, true},
      {"iOS keeps the SDK signed in", P::IPhonePlayer, F::QA, false, 0, true},
      {"editor, production: no SDK debug logging", P::LinuxEditor, F::PROD, false, 0, false},
      {"another configuration was installed first", P::Android, F::DEV, true, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RunOn(c.platform);
    support::VelmoraConfig::Env::OverrideEnvFlags(c.env);
    UseFreshClient();
    // The configuration outlives a table case. Without this reset, the one left by the previous
    // case would count as already installed.
    google::GoogleSignIn::SetConfiguration(nullptr);
    if (c.otherConfigurationInstalled) {
      google::GoogleSignIn::SetConfiguration(
          std::make_shared<google::GoogleSignInConfiguration>(google::GoogleSignInConfiguration{"other-id", true, false}));
    }
    MobileGoogleAuthProvider provider;
    auto task = provider.AuthenticateAsync(nullptr, {});
    Frame();
    Frame();
    ASSERT_FALSE(task.IsCompleted());
    // Two frames pass with the sign-in still open. Finishing it in the SDK does not complete the
    // task by itself; the third frame does.
    google::GoogleSignInDriver(*client_).Succeed({"google-user", "id-token"});
    EXPECT_FALSE(task.IsCompleted()) << "finished sign-ins are seen on the next frame";
    Frame();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    // The audience comes from the provider's own setting, even in the last case, where the SDK
    // signs in with "other-id".
    EXPECT_EQ(task.Result(), PlatformAuthenticateResult("SIGN_IN_WITH_GOOGLE", "google-user",
                                                        R"({"idToken":"id-token","aud":"web-id.apps"})"));
    EXPECT_EQ(client_->sign_out_calls, c.signOuts);
    // The comparison with a one-element list also checks that SDK logging is set exactly once per
    // sign-in.
    EXPECT_EQ(client_->debug_logging, std::vector<bool>{c.debugLogging});
    ASSERT_EQ(client_->configurations_at_sign_in.size(), 1u);
    const auto& seen = client_->configurations_at_sign_in.front();
    ASSERT_TRUE(seen.has_value());
    // A client id that is already installed stays in place. The two flags below are expected to be
    // the same in every case, whichever configuration came first.
    EXPECT_EQ(seen->WebClientId, c.otherConfigurationInstalled ? "other-id" : "web-id.apps");
    EXPECT_FALSE(seen->UseGameSignIn);
    EXPECT_TRUE(seen->RequestIdToken);
  }
  EXPECT_THAT(Lines("|DEBUG|"), testing::Contains(HasSubstr("Try Google Signin on Device....")));
}

TEST_F(MobileGoogleAuthProviderTest, SignInErrorsAndCancellationAreFailureRecords) {
  struct Case {
    const char* name;
    // Taking both the driver and the token source lets one table cover SDK endings and a
    // cancellation by the caller.
    std::function<void(google::GoogleSignInDriver&, async::CancellationTokenSource&)> finish;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"status Canceled",
       [](auto& driver, auto&) { driver.Fail(google::GoogleSignInStatusCode::Canceled, "chooser closed"); },
       "GoogleSignIn.SignInException::Status: Canceled, Message: chooser closed"},
      {"status NetworkError",
       [](auto& driver, auto&) { driver.Fail(google::GoogleSignInStatusCode::NetworkError, "offline"); },
       "GoogleSignIn.SignInException::Status: NetworkError, Message: offline"},
      {"an SDK fault without a status",
       [](auto& driver, auto&) { driver.Fail(std::make_exception_ptr(std::runtime_error("sdk fault"))); },
       "sdk fault"},
      {"a user without an id token", [](auto& driver, auto&) { driver.Succeed({"google-user", " "}); },
       "identifierToken or webClientId is null or empty."},
      {"the token cancelled while the chooser is open", [](auto&, auto& source) { source.Cancel(); },
       "The operation was canceled."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case expects exactly one error line, so lines from the case before must go.
    capture_.Clear();
    UseFreshClient();
    async::CancellationTokenSource source;
    MobileGoogleAuthProvider provider;
    auto task = provider.AuthenticateAsync(nullptr, source.Token());
    Frame();
    google::GoogleSignInDriver driver(*client_);
    c.finish(driver, source);
    Frame();
    // Even a cancelled token gives a successfully completed task; the caller learns of the
    // cancellation from the record's message.
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), PlatformAuthenticateResult("SIGN_IN_WITH_GOOGLE", c.message));
    const auto errors = Lines("|ERROR|");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors.front(), HasSubstr(c.message));
    EXPECT_EQ(client_->sign_out_calls, 0);
  }
}

TEST_F(MobileGoogleAuthProviderTest, SignOutReportsAnSdkErrorAsFalse) {
  MobileGoogleAuthProvider provider;
  auto signedOut = provider.TryRevokeAuthenticateAsync({});
  ASSERT_TRUE(signedOut.IsCompletedSuccessfully());
  EXPECT_TRUE(signedOut.Result());
  EXPECT_EQ(client_->sign_out_calls, 1);

  // The SDK error turns into a false answer and one warning. If it faulted the task instead, the
  // registry's revoke-all round would end here and skip the providers after this one.
  client_->script.sign_out_error = std::make_exception_ptr(core::InvalidOperationException("not signed in"));
  auto failed = provider.TryRevokeAuthenticateAsync({});
  ASSERT_TRUE(failed.IsCompletedSuccessfully());
  EXPECT_FALSE(failed.Result());
  const auto warnings = Lines("|WARNING|");
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_THAT(warnings.front(), HasSubstr("not signed in"));
}

}  // namespace
}  // namespace bc::auth

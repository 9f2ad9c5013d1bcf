#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "auth/agent/client/velmora_auth_config.h"
#include "auth/apple/apple_signin_setting.h"
#include "auth/providers/google_signin_setting.h"
#include "auth/providers/sign_in_with_apple_auth_provider.h"
#include "auth/providers/sign_in_with_google_auth_provider.h"
#include "auth/providers/standalone_apple_auth_provider.h"
#include "auth/providers/standalone_google_auth_provider.h"
#include "auth/providers/uti_utils.h"
#include "platform/engine/application.h"
#include "platform/engine/resources.h"
#include "testsupport/main_thread_pump.h"
#include "testsupport/sign_in_page_driver.h"
#include "tests/auth/loopback/loopback_ports_fixture.h"

namespace bc::auth {
namespace {

using testing::HasSubstr;

const std::string kPage = "https://signin.velmora.invalid/desktop";
const std::string kOrigin = "https://signin.velmora.invalid";
const std::uint16_t kReceiverPort = UtiUtils::LocalPortRange.first;

class StandaloneProvidersTest : public testing_support::LoopbackPortsTest {
 protected:
  void SetUp() override {
    LoopbackPortsTest::SetUp();
    if (IsSkipped()) return;
    engine::Resources::Register("VelmoraAuthConfig", [] {
      auto config = std::make_shared<VelmoraAuthConfig>();
      config->_signInPageUrlForEditorMode = "  " + kPage + " ";
      return config;
    });
    engine::Resources::Register("GoogleSigninSetting", [] {
      auto setting = std::make_shared<GoogleSigninSetting>();
      setting->_webClientId = " web-id.apps \t";
      setting->_redirectUriForEditorMode = " https://google-redirect.velmora.invalid/cb ";
      return setting;
    });
    engine::Resources::Register("AppleSigninSetting", [] {
      auto setting = std::make_shared<apple::AppleSigninSetting>();
      setting->_clientId = " svc.id ";
      setting->_redirectUri = "https://apple-redirect.velmora.invalid/cb ";
      return setting;
    });
    VelmoraAuthConfig::ClearCache();
    GoogleSigninSetting::ClearCache();
    apple::AppleSigninSetting::ClearCache();
  }

  // Starts a sign-in and waits until its page address has been opened;
  // returns the state drawn for it.
  template <typename Provider>
  std::string Open(Provider& provider, async::Task<PlatformAuthenticateResult>& task) {
    const auto opened = page_.Addresses().size();
    task = provider.AuthenticateAsync(nullptr, {});
    EXPECT_TRUE(testsupport::PumpMainThreadUntil([&] { return page_.Addresses().size() > opened; }));
    return page_.Last().state;
  }

  PlatformAuthenticateResult Finish(async::Task<PlatformAuthenticateResult>& task) {
    EXPECT_TRUE(testsupport::PumpMainThreadUntilComplete(task));
    return task.IsCompletedSuccessfully() ? task.Result() : PlatformAuthenticateResult("unfinished", "unfinished");
  }

  void Post(const core::Json& body) { ExpectAnswered(page_.Post(kReceiverPort, body.dump(), kOrigin)); }
  void Post(const std::string& body) { ExpectAnswered(page_.Post(kReceiverPort, body, kOrigin)); }
  static void ExpectAnswered(const net::HttpResponse& response) { EXPECT_EQ(response.status, 200) << response.error; }

  testsupport::SignInPageDriver page_;
};

TEST_F(StandaloneProvidersTest, DesktopGoogleOpensThePageAndMapsEachPostedBodyOnOneReceiver) {
  StandaloneGoogleAuthProvider provider;
  async::Task<PlatformAuthenticateResult> task;
  const std::string state = Open(provider, task);
  ASSERT_FALSE(state.empty());
  EXPECT_EQ(page_.Last().address, kPage +
                                      "?platformType=SIGN_IN_WITH_GOOGLE&clientId=web-id.apps"
                                      "&redirectUri=https://google-redirect.velmora.invalid/cb&state=" +
                                      state);
  Post(core::Json{{"platformType", "SIGN_IN_WITH_GOOGLE"},
                  {"platformUserId", "g-user"},
                  {"idToken", "g-token"},
                  {"audience", "aud-from-page"},
                  {"state", state}});
  EXPECT_EQ(Finish(task), PlatformAuthenticateResult("SIGN_IN_WITH_GOOGLE", "g-user",
                                                     R"({"idToken":"g-token","aud":"aud-from-page"})"));

  // Later sign-ins of the same provider post to the same, still listening, receiver.
  struct Case {
    const char* name;
    std::function<std::string(const std::string& state)> body;
    PlatformAuthenticateResult expected;
  };
  const std::vector<Case> cases = {
      {"the page's platform text is carried",
       [](const std::string& s) {
         return core::Json{{"platformType", "SIGN_IN_WITH_SOMETHING"},
                           {"platformUserId", "g-user"},
                           {"idToken", "g-token"},
                           {"audience", "aud"},
                           {"state", s}}
             .dump();
       },
       PlatformAuthenticateResult("SIGN_IN_WITH_SOMETHING", "g-user", R"({"idToken":"g-token","aud":"aud"})")},
      {"an empty audience",
       [](const std::string& s) {
         return core::Json{{"platformUserId", "g-user"}, {"idToken", "g-token"}, {"audience", ""}, {"state", s}}.dump();
       },
       PlatformAuthenticateResult("SIGN_IN_WITH_GOOGLE", "identifierToken or webClientId is null or empty.")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string next = Open(provider, task);
    EXPECT_NE(next, state);
    Post(c.body(next));
    EXPECT_EQ(Finish(task), c.expected);
  }

  Open(provider, task);
  Post(std::string(R"({"idToken":"secret-token\q"})"));
  const auto broken = Finish(task);
  EXPECT_FALSE(broken.Success);
  EXPECT_EQ(broken.PlatformType, "SIGN_IN_WITH_GOOGLE");
  EXPECT_THAT(broken.ErrorMessage, HasSubstr("parse error"));
  EXPECT_THAT(broken.ErrorMessage, testing::Not(HasSubstr("secret")));
}

TEST_F(StandaloneProvidersTest, DesktopAppleUsesTheClientIdAsStoredAndNeedsACompleteResult) {
  StandaloneAppleAuthProvider provider;
  async::Task<PlatformAuthenticateResult> task;
  std::string state = Open(provider, task);
  EXPECT_EQ(page_.Last().address, kPage +
                                      "?platformType=SIGN_IN_WITH_APPLE&clientId= svc.id "
                                      "&redirectUri=https://apple-redirect.velmora.invalid/cb &state=" +
                                      state);
  EXPECT_EQ(page_.Last().clientId, " svc.id ");
  Post(core::Json{{"type", "close"}, {"state", state}});
  EXPECT_EQ(Finish(task), PlatformAuthenticateResult("SIGN_IN_WITH_APPLE", "Failed to authenticate"));

  state = Open(provider, task);
  Post(core::Json{{"type", "complete"},
                  {"value", {{"user", "apple-user"}, {"id_token", "a-token"}, {"code", "a-code"}}},
                  {"state", state}});
  EXPECT_EQ(Finish(task), PlatformAuthenticateResult("SIGN_IN_WITH_APPLE", "apple-user",
                                                     R"({"aud":" svc.id ","idToken":"a-token"})"));

  state = Open(provider, task);
  Post(core::Json{{"type", "complete"}, {"state", state}});
  const auto noValue = Finish(task);
  EXPECT_FALSE(noValue.Success);
  EXPECT_FALSE(noValue.ErrorMessage.empty());
}

TEST_F(StandaloneProvidersTest, BuildingADesktopProviderFailsWhenEveryReceiverPortIsHeld) {
  for (unsigned port = UtiUtils::LocalPortRange.first; port <= UtiUtils::LocalPortRange.last; ++port) {
    Hold(static_cast<std::uint16_t>(port));
  }
  EXPECT_THROW(StandaloneGoogleAuthProvider(), std::logic_error);
  EXPECT_THROW(StandaloneAppleAuthProvider(), std::logic_error);
  // The Apple front builds the desktop provider outside a device, and fails with it.
  engine::ApplicationInfo info = engine::Application::DefaultInfo();
  info.platform = engine::RuntimePlatform::LinuxEditor;
  info.is_editor = true;
  engine::Application::SetInfo(info);
  EXPECT_THROW(SignInWithAppleAuthProvider(), std::logic_error);
}

TEST_F(StandaloneProvidersTest, TheAppleFrontSignsInInTheBrowserOutsideADevice) {
  engine::ApplicationInfo info = engine::Application::DefaultInfo();
  info.platform = engine::RuntimePlatform::LinuxEditor;
  info.is_editor = true;
  engine::Application::SetInfo(info);
  SignInWithAppleAuthProvider front;
  EXPECT_NE(dynamic_cast<const StandaloneAppleAuthProvider*>(&front.Chosen()), nullptr);
  EXPECT_EQ(front.PlatformType(), "SIGN_IN_WITH_APPLE");
  async::Task<PlatformAuthenticateResult> task;
  const std::string state = Open(front, task);
  Post(core::Json{{"type", "error"}, {"state", state}});
  EXPECT_EQ(Finish(task), PlatformAuthenticateResult("SIGN_IN_WITH_APPLE", "Failed to authenticate"));
}

}  // namespace
}  // namespace bc::auth

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "auth/apple/velmora_apple_auth.h"
#include "platform/async/cancellation_token_source.h"
#include "platform/engine/application.h"
#include "platform/engine/capture_sink.h"
#include "platform/engine/scene/game_object.h"
#include "platform/sdk/signin/apple/fake_apple_signin_sdk.h"
#include "support/web_view/velmora_web_view.h"
#include "tests/auth/apple/apple_token_fixtures.h"

namespace bc::auth::apple {
namespace {

using sdk::apple_signin::AppleSigninDriver;
using sdk::apple_signin::LoginCall;
using sdk::apple_signin::LoginOptions;
using sdk::apple_signin::LoginOutcome;
using Kind = LoginCall::Kind;

const std::string kToken = testing_support::TokenWithPayload(R"({"aud":"com.example.service"})");

class NativeAppleAuthTest : public ::testing::Test {
 protected:
  explicit NativeAppleAuthTest(engine::RuntimePlatform platform = engine::RuntimePlatform::IPhonePlayer) {
    auto info = engine::Application::DefaultInfo();
    info.platform = platform;
    engine::Application::SetInfo(info);
  }

  VelmoraAppleAuth Make() {
    return VelmoraAppleAuth(*webView_, std::make_shared<AppleSigninSetting>(), nullptr);
  }

  engine::LogCapture capture_;
  AppleSigninDriver driver_{true};
  std::shared_ptr<engine::GameObject> holder_ = engine::GameObject::Create("WebView");
  support::web_view::VelmoraWebView* webView_ = &holder_->AddComponent<support::web_view::VelmoraWebView>();
};

TEST_F(NativeAppleAuthTest, QuickLoginThenAppleIdLoginEndInTheRightResult) {
  const auto appleId = AppleSigninDriver::AppleIdCredential("u1", kToken, "code-1");
  const auto password = AppleSigninDriver::PasswordCredential("u1");
  struct Case {
    const char* what;
    LoginOutcome quick;
    std::optional<LoginOutcome> full;
    std::string errorMessage;  // empty: signed in as u1
  };
  const std::vector<Case> cases{
      {"quick login", appleId, std::nullopt, ""},
      {"quick login with another credential", password, std::nullopt, "null AppleIDCredential"},
      {"Apple-id login after a quick-login error", AppleSigninDriver::Error(1), appleId, ""},
      {"Apple-id login with another credential", AppleSigninDriver::Error(1), password, "null AppleIDCredential"},
      {"two errors", AppleSigninDriver::Error(1), AppleSigninDriver::Error(1001), "1001"},
      {"two errors, negative code", AppleSigninDriver::Error(1001), AppleSigninDriver::Error(-7), "-7"},
  };
  auto auth = Make();
  for (const auto& c : cases) {
    driver_.Manager().calls.clear();
    driver_.ScriptQuickLogin(c.quick);
    if (c.full) driver_.ScriptLoginWithAppleId(*c.full);

    auto task = auth.AuthenticateAsync({});
    // Answers wait for the frame's update; a full login needs a second one.
    for (int update = 0; update < (c.full ? 2 : 1); ++update) {
      EXPECT_FALSE(task.IsCompleted()) << c.what;
      auth.Update();
    }
    ASSERT_TRUE(task.IsCompletedSuccessfully()) << c.what;
    const AppleAuthResult result = task.Result();
    EXPECT_EQ(result.ErrorMessage, c.errorMessage) << c.what;
    if (c.errorMessage.empty()) {
      EXPECT_EQ(result, AppleAuthResult("u1", kToken, "code-1")) << c.what;
      EXPECT_TRUE(result.Ok());
    } else {
      EXPECT_FALSE(result.Ok()) << c.what;
    }

    const auto& calls = driver_.Manager().calls;
    ASSERT_EQ(calls.size(), c.full ? 2u : 1u) << c.what;
    EXPECT_EQ(calls[0].kind, Kind::QuickLogin);
    if (c.full) {
      EXPECT_EQ(calls[1].kind, Kind::LoginWithAppleId);
      EXPECT_EQ(calls[1].options, LoginOptions::None) << "neither name nor e-mail is asked";
    }
    for (const auto& call : calls) EXPECT_EQ(call.nonce + call.state, "") << c.what;
  }
  EXPECT_EQ(driver_.Sdk().managersCreated, 1);
  EXPECT_NE(driver_.Sdk().lastPayloadDeserializer, nullptr);
}

TEST_F(NativeAppleAuthTest, ACanceledTokenDoesNotStopTheNativeSignIn) {
  auto auth = Make();
  async::CancellationTokenSource source;
  source.Cancel();
  driver_.ScriptQuickLogin(AppleSigninDriver::AppleIdCredential("u1", kToken, std::nullopt));
  auto task = auth.AuthenticateAsync(source.Token());
  auth.Update();
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_TRUE(task.Result().Ok());
}

class WindowsEditorAppleAuthTest : public NativeAppleAuthTest {
 protected:
  WindowsEditorAppleAuthTest() : NativeAppleAuthTest(engine::RuntimePlatform::WindowsEditor) {}
};

TEST_F(WindowsEditorAppleAuthTest, WarnsBuildsNothingAndAnswersWithTheError) {
  auto auth = Make();
  EXPECT_TRUE(capture_.Contains("Could not support WindowEditor..."));
  EXPECT_EQ(driver_.Sdk().managersCreated, 0) << "even where the plug-in would run";
  auto task = auth.AuthenticateAsync({});
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(task.Result(), AppleAuthResult("Could not support WindowEditor"));
  auth.Update();
  EXPECT_EQ(driver_.Manager().updates, 0);
  EXPECT_TRUE(driver_.Manager().calls.empty());
}

}  // namespace
}  // namespace bc::auth::apple

/*
 * Runs MobileAppleAuthProvider against a scripted Apple SDK and checks the result record it
 * returns. One test runs without a manager; the fixture creates one, which needs a frame before it
 * can sign in. The failures tested here arrive as failure records in successfully completed tasks,
 * not as faulted tasks.
 */
#include "auth/providers/mobile_apple_auth_provider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "auth/apple/auto_instantiator.h"
#include "auth/apple/start_up.h"
#include "auth/apple/velmora_apple_auth_manager.h"
#include "platform/sdk/signin/apple/fake_apple_signin_sdk.h"
#include "tests/auth/apple/apple_token_fixtures.h"
#include "tests/support/user_agreement/engine_fixture.h"

namespace bc::auth {
namespace {

using sdk::apple_signin::AppleSigninDriver;

TEST(MobileAppleAuthProviderTest, WithoutAManagerTheSignInIsAFailureRecord) {
  MobileAppleAuthProvider provider;
  auto task = provider.AuthenticateAsync(nullptr, {});
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(task.Result(), PlatformAuthenticateResult(
                               "SIGN_IN_WITH_APPLE",
                               "VelmoraAppleAuthManager.Instance::Access the Instance after finish Awake method."));
  // Signing out needs no manager and reports true even when there is none.
  auto signedOut = provider.TryRevokeAuthenticateAsync({});
  ASSERT_TRUE(signedOut.IsCompletedSuccessfully());
  EXPECT_TRUE(signedOut.Result());
}

class MobileAppleWithManagerTest : public support::testing_support::EngineFixture {
 protected:
  // The constructor runs no frames itself, so a test chooses whether the manager has had its first
  // one.
  MobileAppleWithManagerTest() {
    apple::InstallAppleSignInStartUp();
    apple::AutoInstantiator::InstantiatePrefab();
  }

  // Members are initialized before the constructor body runs, so the driver exists before the
  // manager is created.
  AppleSigninDriver driver_{true};
};

TEST_F(MobileAppleWithManagerTest, MapsTheManagersResultWithTheAudienceOfTheToken) {
  const std::string withAudience = apple::testing_support::TokenWithPayload(R"({"aud":"svc.from.token"})");
  const std::string withoutAudience = apple::testing_support::TokenWithPayload(R"({"sub":"u1"})");
  struct Case {
    const char* name;
    sdk::apple_signin::LoginOutcome quick;
    sdk::apple_signin::LoginOutcome appleId;
    PlatformAuthenticateResult expected;
  };
  // The quick login fails in all three cases, so the Apple ID login decides the outcome. When both
  // fail, the message is 1001 from the second login, not 1 from the first. A token without "aud"
  // leaves the audience empty, and the credential factory's refusal becomes the failure message.
  const std::vector<Case> cases = {
      {"signed in", AppleSigninDriver::Error(1), AppleSigninDriver::AppleIdCredential("u1", withAudience, "code"),
       PlatformAuthenticateResult("SIGN_IN_WITH_APPLE", "u1",
                                  R"({"aud":"svc.from.token","idToken":")" + withAudience + R"("})")},
      {"a token without an audience", AppleSigninDriver::Error(1),
       AppleSigninDriver::AppleIdCredential("u1", withoutAudience, "code"),
       PlatformAuthenticateResult("SIGN_IN_WITH_APPLE", "identifierToken or audience is null or empty.")},
      {"both logins failed", AppleSigninDriver::Error(1), AppleSigninDriver::Error(1001),
       PlatformAuthenticateResult("SIGN_IN_WITH_APPLE", "1001")},
  };
  // Without this frame the sign-ins below would end in the "first frame" failure record.
  RunFrames(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    driver_.ScriptQuickLogin(c.quick);
    driver_.ScriptLoginWithAppleId(c.appleId);
    MobileAppleAuthProvider provider;
    auto task = provider.AuthenticateAsync(nullptr, {});
    ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); }, 10));
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), c.expected);
  }
}

// No frame is run before the call, and the task is already complete when it returns.
TEST_F(MobileAppleWithManagerTest, ASignInBeforeTheManagersFirstFrameIsAFailureRecord) {
  MobileAppleAuthProvider provider;
  auto task = provider.AuthenticateAsync(nullptr, {});
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(task.Result(),
            PlatformAuthenticateResult("SIGN_IN_WITH_APPLE",
                                       "VelmoraAppleAuthManager.AuthenticateAsync::the sign-in starts with the first frame."));
}

}  // namespace
}  // namespace bc::auth

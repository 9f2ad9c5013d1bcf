#include "auth/providers/mobile_apple_auth_provider.h"

#include <gtest/gtest.h>

namespace bc::auth {
namespace {

TEST(MobileAppleAuthProviderTest, WithoutAManagerTheSignInIsAFailureRecord) {
  MobileAppleAuthProvider provider;
  auto task = provider.AuthenticateAsync(nullptr, {});
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(task.Result(), PlatformAuthenticateResult(
                               "SIGN_IN_WITH_APPLE",
                               "VelmoraAppleAuthManager.Instance::Access the Instance after finish Awake method."));
  auto signedOut = provider.TryRevokeAuthenticateAsync({});
  ASSERT_TRUE(signedOut.IsCompletedSuccessfully());
  EXPECT_TRUE(signedOut.Result());
}

}  // namespace
}  // namespace bc::auth

/*
 * Checks how PlatformAuthenticateResult is built, compared and printed, and that the guest
 * provider completes both of its calls at once. Three texts make a success and two make a failure.
 */
#include <gtest/gtest.h>

#include "auth/providers/auth_provider.h"
#include "auth/providers/sign_in_with_guest_auth_provider.h"

namespace bc::auth {
namespace {

TEST(PlatformAuthenticateResultTest, ConstructorsAndATextFormWithoutCredentials) {
  const PlatformAuthenticateResult success("SIGN_IN_WITH_GOOGLE", "user-7", R"({"idToken":"secret-jwt","aud":"c"})");
  EXPECT_TRUE(success.Success);
  EXPECT_EQ(success.ErrorMessage, "");
  // Credentials print as *** when present and as nothing when empty, so the text form shows
  // whether there were any without giving away the token.
  EXPECT_EQ(success.ToString(),
            "PlatformAuthenticateResult { Success = True, PlatformType = SIGN_IN_WITH_GOOGLE, PlatformUserId = user-7, "
            "Credentials = ***, ErrorMessage =  }");

  const PlatformAuthenticateResult failure("SIGN_IN_WITH_APPLE", "cancelled");
  EXPECT_FALSE(failure.Success);
  EXPECT_EQ(failure.PlatformUserId, "");
  EXPECT_EQ(failure.Credentials, "");
  EXPECT_EQ(failure.ToString(),
            "PlatformAuthenticateResult { Success = False, PlatformType = SIGN_IN_WITH_APPLE, PlatformUserId = , "
            "Credentials = , ErrorMessage = cancelled }");
  // The two records differ in their credentials alone, so equality must compare that field too.
  EXPECT_NE(success, PlatformAuthenticateResult("SIGN_IN_WITH_GOOGLE", "user-7", "other"));
}

TEST(SignInWithGuestAuthProviderTest, AnswersAtOnceWithoutAnyPlatform) {
  SignInWithGuestAuthProvider guest;
  EXPECT_EQ(guest.PlatformType(), "SIGN_IN_WITH_GUEST");
  const auto signIn = guest.AuthenticateAsync(nullptr, {});
  ASSERT_TRUE(signIn.IsCompletedSuccessfully());
  // An empty user id and empty credentials still count as a success.
  EXPECT_EQ(signIn.Result(), PlatformAuthenticateResult("SIGN_IN_WITH_GUEST", "", ""));
  EXPECT_TRUE(signIn.Result().Success);
  const auto revoke = guest.TryRevokeAuthenticateAsync({});
  ASSERT_TRUE(revoke.IsCompletedSuccessfully());
  EXPECT_TRUE(revoke.Result());
}

}  // namespace
}  // namespace bc::auth

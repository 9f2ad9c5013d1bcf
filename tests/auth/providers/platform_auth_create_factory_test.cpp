/*
 * Checks which provider class PlatformAuthCreateFactory picks for a platform type on the running
 * platform, and that the Google and Apple fronts hold that choice. The running platform is shared
 * application state, so RunOn must come before the factory call or the construction of a front.
 */
#include "auth/providers/platform_auth_create_factory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "auth/providers/mobile_apple_auth_provider.h"
#include "auth/providers/mobile_google_auth_provider.h"
#include "auth/providers/sign_in_with_apple_auth_provider.h"
#include "auth/providers/sign_in_with_google_auth_provider.h"
#include "platform/engine/application.h"

namespace bc::auth {
namespace {

using P = engine::RuntimePlatform;

void RunOn(P platform) {
  auto info = engine::Application::DefaultInfo();
  info.platform = platform;
  // The editor flag is derived from the platform so that the two agree: true for LinuxEditor,
  // false for Android.
  info.is_editor = platform == P::LinuxEditor;
  engine::Application::SetInfo(info);
}

std::string KindOf(const std::shared_ptr<IAuthProvider>& provider) {
  if (!provider) return "none";
  // On a reference to a polymorphic object, typeid gives the class of the object itself. Asked of
  // the shared_ptr, it would give the pointer's type for every provider.
  const IAuthProvider& held = *provider;
  return typeid(held).name();
}

// The text of typeid names differs between compilers, so the expected names are produced the same
// way as the actual ones instead of being written out.
template <typename T>
std::string Kind() {
  return typeid(T).name();
}

// The editor's Apple choice builds a desktop provider on the fixed receiver
// ports; it is checked with the loopback tests.
TEST(PlatformAuthCreateFactoryTest, ChoosesByPlatformTypeAndRunningPlatform) {
  struct Case {
    P platform;
    std::string platformType;
    std::string kind;
  };
  // A null result appears as "none". Guest has no platform provider to choose, and the lower-case
  // text shows that the match is case-sensitive.
  const std::vector<Case> cases = {
      {P::Android, "SIGN_IN_WITH_APPLE", Kind<MobileAppleAuthProvider>()},
      {P::IPhonePlayer, "SIGN_IN_WITH_APPLE", Kind<MobileAppleAuthProvider>()},
      {P::Android, "SIGN_IN_WITH_GOOGLE", Kind<MobileGoogleAuthProvider>()},
      {P::LinuxEditor, "SIGN_IN_WITH_GOOGLE", Kind<MobileGoogleAuthProvider>()},
      {P::LinuxPlayer, "SIGN_IN_WITH_GOOGLE", Kind<MobileGoogleAuthProvider>()},
      {P::Android, "SIGN_IN_WITH_GUEST", "none"},
      {P::LinuxEditor, "SIGN_IN_WITH_FACEBOOK", "none"},
      {P::Android, "sign_in_with_apple", "none"},
  };
  for (const auto& c : cases) {
    RunOn(c.platform);
    EXPECT_EQ(KindOf(PlatformAuthCreateFactory::Create(c.platformType)), c.kind)
        << c.platformType << " on " << engine::RuntimePlatformName(c.platform);
  }
}

TEST(PlatformAuthCreateFactoryTest, FrontsHoldTheChosenProviderAndPassItsFailedTaskOn) {
  for (const P platform : {P::Android, P::LinuxEditor}) {
    RunOn(platform);
    SignInWithGoogleAuthProvider google;
    EXPECT_EQ(google.PlatformType(), "SIGN_IN_WITH_GOOGLE");
    const IAuthProvider& chosen = google.Chosen();
    EXPECT_EQ(typeid(chosen), typeid(MobileGoogleAuthProvider));
    // No web client id is configured in the shipped asset: a configuration fault.
    EXPECT_TRUE(google.AuthenticateAsync(nullptr, {}).IsFaulted());
  }
  // The loop ended on LinuxEditor, where the Apple front would build the desktop provider, so the
  // platform must be set again first.
  RunOn(P::Android);
  SignInWithAppleAuthProvider apple;
  EXPECT_EQ(apple.PlatformType(), "SIGN_IN_WITH_APPLE");
  const IAuthProvider& chosen = apple.Chosen();
  EXPECT_EQ(typeid(chosen), typeid(MobileAppleAuthProvider));
}

}  // namespace
}  // namespace bc::auth

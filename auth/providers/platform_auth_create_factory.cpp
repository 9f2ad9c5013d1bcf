#include "auth/providers/platform_auth_create_factory.h"

#include "auth/providers/mobile_apple_auth_provider.h"
#include "auth/providers/mobile_google_auth_provider.h"
#include "auth/providers/standalone_apple_auth_provider.h"
#include "platform/engine/application.h"

namespace bc::auth {

namespace {

bool OnDevice() {
  const auto platform = engine::Application::Platform();
  return platform == engine::RuntimePlatform::Android || platform == engine::RuntimePlatform::IPhonePlayer;
}

}  // namespace

std::shared_ptr<IAuthProvider> PlatformAuthCreateFactory::Create(std::string_view platformType) {
  if (platformType == PlatformTypeConst::SignInWithApple) {
    if (OnDevice()) return std::make_shared<MobileAppleAuthProvider>();
    return std::make_shared<StandaloneAppleAuthProvider>();
  }
  if (platformType == PlatformTypeConst::SignInWithGoogle) return std::make_shared<MobileGoogleAuthProvider>();
  return nullptr;
}

}  // namespace bc::auth

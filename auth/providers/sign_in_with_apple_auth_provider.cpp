#include "auth/providers/sign_in_with_apple_auth_provider.h"

namespace bc::auth {

SignInWithAppleAuthProvider::SignInWithAppleAuthProvider() : PlatformSignInFront(PlatformTypeConst::SignInWithApple) {}

}  // namespace bc::auth

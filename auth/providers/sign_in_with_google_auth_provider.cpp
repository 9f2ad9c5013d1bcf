#include "auth/providers/sign_in_with_google_auth_provider.h"

namespace bc::auth {

SignInWithGoogleAuthProvider::SignInWithGoogleAuthProvider() : PlatformSignInFront(PlatformTypeConst::SignInWithGoogle) {}

}  // namespace bc::auth

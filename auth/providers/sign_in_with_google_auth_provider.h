#pragma once

#include "auth/providers/platform_sign_in_front.h"

namespace bc::auth {

// The Google provider for the running platform, chosen once at construction;
// every call goes to it unchanged.
class SignInWithGoogleAuthProvider : public PlatformSignInFront {
 public:
  // A provider that cannot be built (no free receiver port) fails this too.
  SignInWithGoogleAuthProvider();
};

}  // namespace bc::auth

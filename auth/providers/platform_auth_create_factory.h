#pragma once

#include <memory>
#include <string_view>

#include "auth/providers/auth_provider.h"

namespace bc::auth {

// The provider of a platform for the running platform: Apple on an Android
// or iOS device signs in natively, elsewhere in the desktop browser; Google
// always through the device SDK. Others have none (null).
struct PlatformAuthCreateFactory {
  // Construction errors (no free receiver port) propagate.
  static std::shared_ptr<IAuthProvider> Create(std::string_view platformType);
};

}  // namespace bc::auth

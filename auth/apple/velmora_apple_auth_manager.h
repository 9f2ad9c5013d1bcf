#pragma once

#include <memory>

#include "auth/apple/apple_auth_result.h"
#include "platform/async/cancellation_token.h"
#include "platform/async/task.h"
#include "platform/engine/scene/component.h"

namespace bc::auth::apple {

class VelmoraAppleAuth;

// The one live Apple sign-in, on an object kept across scene loads. Made
// from the stored object "VelmoraAppleAuthManager" before the first scene.
class VelmoraAppleAuthManager : public engine::Component {
 public:
  // The live manager; before one has awoken, std::logic_error
  // "VelmoraAppleAuthManager.Instance::Access the Instance after finish Awake method.".
  static VelmoraAppleAuthManager& Instance();

  async::Task<AppleAuthResult> AuthenticateAsync(async::CancellationToken ct);

  // (The implementation adds its scene wiring, Awake/Start/Update/OnDestroy.)
};

}  // namespace bc::auth::apple

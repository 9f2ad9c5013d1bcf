#pragma once

#include <memory>

#include "auth/apple/apple_auth_result.h"
#include "platform/async/cancellation_token.h"
#include "platform/async/task.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/scene/object.h"

namespace bc::support::web_view {
class VelmoraWebView;
}

namespace bc::auth::apple {

class LoadingIndicator;
class VelmoraAppleAuth;

// The one live Apple sign-in, on an object kept across scene loads. Made
// from the stored object "VelmoraAppleAuthManager" before the first scene.
class VelmoraAppleAuthManager : public engine::Component {
 public:
  // The live manager; before one has awoken, std::logic_error
  // "VelmoraAppleAuthManager.Instance::Access the Instance after finish Awake method.".
  static VelmoraAppleAuthManager& Instance();

  ~VelmoraAppleAuthManager() override;

  // Before Start has run, a failed task (std::logic_error).
  async::Task<AppleAuthResult> AuthenticateAsync(async::CancellationToken ct);

  // The first copy to wake becomes the instance and is kept across scene
  // loads; a later copy destroys its object and does nothing else.
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Scene wiring, set on the stored object.
  engine::ObjectRef<support::web_view::VelmoraWebView> _velmoraWebView;
  engine::ObjectRef<LoadingIndicator> _loadingIndicator;

 private:
  bool IsInstance() const;

  std::unique_ptr<VelmoraAppleAuth> _velmoraAppleAuth;
};

}  // namespace bc::auth::apple

#include "auth/apple/velmora_apple_auth_manager.h"

#include <stdexcept>
#include <utility>

#include "auth/apple/apple_signin_setting.h"
#include "auth/apple/loading_indicator.h"
#include "auth/apple/velmora_apple_auth.h"
#include "platform/core/statics.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/scene_manager.h"
#include "support/web_view/velmora_web_view.h"

namespace bc::auth::apple {

namespace {

VelmoraAppleAuthManager*& LiveInstance() {
  static VelmoraAppleAuthManager* instance = nullptr;
  return instance;
}

const core::StaticReset reset_instance{"auth.apple.manager", [] { LiveInstance() = nullptr; }};

}  // namespace

VelmoraAppleAuthManager::~VelmoraAppleAuthManager() {
  if (IsInstance()) LiveInstance() = nullptr;
}

VelmoraAppleAuthManager& VelmoraAppleAuthManager::Instance() {
  auto* instance = LiveInstance();
  if (instance == nullptr) {
    throw std::logic_error("VelmoraAppleAuthManager.Instance::Access the Instance after finish Awake method.");
  }
  return *instance;
}

bool VelmoraAppleAuthManager::IsInstance() const { return LiveInstance() == this; }

void VelmoraAppleAuthManager::Awake() {
  if (LiveInstance() != nullptr && !IsInstance()) {
    engine::SceneManager::Destroy(gameObject());
    return;
  }
  LiveInstance() = this;
  // Before the first scene the object already sits among the kept ones.
  if (gameObject().parent() == nullptr) engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void VelmoraAppleAuthManager::Start() {
  // A copy on its way out must not build a second sign-in (and a second page load).
  if (!IsInstance()) return;
  auto* webView = _velmoraWebView.Get();
  if (webView == nullptr) throw std::logic_error("VelmoraAppleAuthManager.Start::the web view is not set.");
  _velmoraAppleAuth =
      std::make_unique<VelmoraAppleAuth>(*webView, AppleSigninSetting::GetOrLoad(), _loadingIndicator.Get());
}

void VelmoraAppleAuthManager::Update() {
  if (_velmoraAppleAuth) _velmoraAppleAuth->Update();
}

void VelmoraAppleAuthManager::OnDestroy() {
  // Only the live manager clears the instance: a duplicate destroying itself leaves it.
  if (IsInstance()) LiveInstance() = nullptr;
  // The sign-in refers to the web view, which goes with this object;
  // dropping it ends a web sign-in still in flight instead of leaving its caller waiting.
  _velmoraAppleAuth.reset();
}

async::Task<AppleAuthResult> VelmoraAppleAuthManager::AuthenticateAsync(async::CancellationToken ct) {
  if (!_velmoraAppleAuth) {
    return async::Task<AppleAuthResult>::FromException(std::make_exception_ptr(
        std::logic_error("VelmoraAppleAuthManager.AuthenticateAsync::the sign-in starts with the first frame.")));
  }
  return _velmoraAppleAuth->AuthenticateAsync(std::move(ct));
}

}  // namespace bc::auth::apple

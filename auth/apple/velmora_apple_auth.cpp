/*
 * Chooses a sign-in path once, at construction, and sends each later request down it. The native
 * path tries a quick login first and falls back to the full Apple-id login when that fails; both
 * steps finish the same task. The native manager delivers its answers through Update, so a request
 * on that path stays open unless Update keeps being called.
 */
#include "auth/apple/velmora_apple_auth.h"

#include <exception>
#include <string>
#include <utility>

#include "auth/apple/apple_signin_web_view.h"
#include "platform/async/task_completion_source.h"
#include "platform/engine/application.h"
#include "platform/sdk/signin/apple/apple_signin_sdk.h"
#include "support/log/package_loggers.h"

namespace bc::auth::apple {

namespace {

using namespace sdk::apple_signin;

bool IsWindowsEditor() { return engine::Application::Platform() == engine::RuntimePlatform::WindowsEditor; }

}  // namespace

VelmoraAppleAuth::VelmoraAppleAuth(support::web_view::VelmoraWebView& webView,
                                   std::shared_ptr<AppleSigninSetting> setting, LoadingIndicator* loadingIndicator) {
  // Leaves both paths null, which Update and the destructor accept.
  if (IsWindowsEditor()) {
    support::AppleSignInVLog::Warning("Could not support WindowEditor...");
    return;
  }
  auto sdk = AppleSigninSdk::Get();
  if (sdk->IsCurrentPlatformSupported()) {
    _nativeAppleAuthManager = sdk->CreateManager(std::make_shared<PayloadDeserializer>());
    return;
  }
  _appleSigninWebView = AppleSigninWebView::Create(webView, std::move(setting), loadingIndicator);
}

VelmoraAppleAuth::~VelmoraAppleAuth() {
  if (_appleSigninWebView) _appleSigninWebView->Release();
}

void VelmoraAppleAuth::Update() {
  if (_nativeAppleAuthManager && AppleSigninSdk::Get()->IsCurrentPlatformSupported()) {
    _nativeAppleAuthManager->Update();
  }
}

async::Task<AppleAuthResult> VelmoraAppleAuth::AuthenticateAsync(async::CancellationToken ct) {
  if (IsWindowsEditor()) return async::Task<AppleAuthResult>::FromResult(AppleAuthResult("Could not support WindowEditor"));
  if (_nativeAppleAuthManager) return AuthenticateNatively();
  if (_appleSigninWebView) return _appleSigninWebView->AuthenticateAsync(std::move(ct));
  // Construction made one of the two everywhere but the Windows editor.
  return async::Task<AppleAuthResult>::FromResult(AppleAuthResult("Could not support WindowEditor"));
}

async::Task<AppleAuthResult> VelmoraAppleAuth::AuthenticateNatively() {
  // The callbacks capture copies of this source, and the copies complete one task; the TrySet
  // calls let the first outcome stand.
  async::TaskCompletionSource<AppleAuthResult> completion;
  // Weakly: the manager keeps the callbacks until it delivers them.
  const std::weak_ptr<IAppleAuthManager> weakManager = _nativeAppleAuthManager;
  SuccessCallback onSuccess = [completion](const std::shared_ptr<ICredential>& credential) {
    // The cast gives null both for a missing credential and for one of another kind, so both end
    // in the error result.
    if (const auto* appleId = dynamic_cast<const IAppleIDCredential*>(credential.get())) {
      completion.TrySetResult(AppleAuthResult(*appleId));
    } else {
      completion.TrySetResult(AppleAuthResult("null AppleIDCredential"));
    }
  };
  ErrorCallback onFullLoginError = [completion](const std::shared_ptr<IAppleError>& error) {
    // The result carries just the numeric code as text; a missing error object is reported as "0".
    completion.TrySetResult(AppleAuthResult(error ? std::to_string(error->Code()) : std::string("0")));
  };
  // No quick login to offer: ask for the full Apple-id sign-in, neither name nor e-mail.
  ErrorCallback onQuickLoginError = [completion, weakManager, onSuccess,
                                     onFullLoginError](const std::shared_ptr<IAppleError>&) {
    const auto manager = weakManager.lock();
    if (!manager) return;  // nobody can answer: the dropped completion ends the task canceled
    try {
      manager->LoginWithAppleId(AppleAuthLoginArgs{LoginOptions::None, "", ""}, onSuccess, onFullLoginError);
    } catch (...) {
      // This runs inside the plug-in's callback, out of reach of whoever awaits the sign-in, so
      // the exception travels through the task.
      completion.TrySetException(std::current_exception());
    }
  };
  try {
    // The quick-login error callback already captured its own copy of onSuccess, so moving the
    // original here leaves the fallback intact.
    _nativeAppleAuthManager->QuickLogin(AppleAuthQuickLoginArgs{"", ""}, std::move(onSuccess), std::move(onQuickLoginError));
  } catch (...) {
    completion.TrySetException(std::current_exception());
  }
  return completion.GetTask();
}

}  // namespace bc::auth::apple

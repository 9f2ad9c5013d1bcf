#pragma once

#include <memory>

#include "auth/apple/apple_auth_result.h"
#include "auth/apple/apple_signin_setting.h"
#include "platform/async/cancellation_token.h"
#include "platform/async/task.h"

namespace bc::sdk::apple_signin {
class IAppleAuthManager;
}

namespace bc::support::web_view {
class VelmoraWebView;
}

namespace bc::auth::apple {

class AppleSigninWebView;
class LoadingIndicator;

// Picks how this platform signs in with Apple: the native plug-in where it
// runs, else Apple's web sign-in in the web view; nothing in the Windows
// editor. Main thread.
class VelmoraAppleAuth {
 public:
  VelmoraAppleAuth(support::web_view::VelmoraWebView& webView, std::shared_ptr<AppleSigninSetting> setting,
                   LoadingIndicator* loadingIndicator);
  // A web sign-in or page load still in flight holds the web flow; letting
  // go of its view ends it rather than leaving its caller waiting.
  ~VelmoraAppleAuth();

  // Failures are error results; the native path does not consult `ct`.
  async::Task<AppleAuthResult> AuthenticateAsync(async::CancellationToken ct);
  // Lets the native plug-in deliver its answers; once a frame.
  void Update();

 private:
  async::Task<AppleAuthResult> AuthenticateNatively();

  std::shared_ptr<sdk::apple_signin::IAppleAuthManager> _nativeAppleAuthManager;
  std::shared_ptr<AppleSigninWebView> _appleSigninWebView;
};

}  // namespace bc::auth::apple

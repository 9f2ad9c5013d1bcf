#pragma once

#include <memory>

#include "auth/apple/apple_auth_result.h"
#include "auth/apple/apple_signin_setting.h"
#include "platform/async/cancellation_token.h"
#include "platform/async/task.h"
#include "support/web_view/web_view_event_handler.h"

namespace bc::support::web_view {
class VelmoraWebView;
}

namespace bc::auth::apple {

class LoadingIndicator;

// Apple's web sign-in in the in-app web view, for platforms without the
// native plug-in. The page comes from a loopback page server during its load.
// Main thread.
class AppleSigninWebView : public support::web_view::IWebViewEventHandler,
                           public std::enable_shared_from_this<AppleSigninWebView> {
 public:
  // Builds the page server, initialises the web view and applies the preload
  // strategy. Through Create, since the web view keeps this as its handler.
  static std::shared_ptr<AppleSigninWebView> Create(support::web_view::VelmoraWebView& webView,
                                                    std::shared_ptr<AppleSigninSetting> setting,
                                                    LoadingIndicator* loadingIndicator);

  async::Task<AppleAuthResult> AuthenticateAsync(async::CancellationToken ct);

  // (The implementation adds PrepareAuthenticateAsync, ReceiveAuthResult,
  // HandlePreloadStrategy, the event handler operations and its state.)
};

}  // namespace bc::auth::apple

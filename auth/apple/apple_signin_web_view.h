#pragma once

#include <memory>
#include <string>

#include "auth/apple/apple_auth_result.h"
#include "auth/apple/apple_signin_setting.h"
#include "platform/async/cancellation_token.h"
#include "platform/async/task.h"
#include "platform/core/event.h"
#include "platform/engine/scene/object.h"
#include "support/web_view/web_view_event_handler.h"
#include "support/web_view/web_view_message.h"

namespace bc::support::web_view {
class VelmoraWebView;
}

namespace bc::auth::apple {

class LoadingIndicator;
class LocalServer;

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
  ~AppleSigninWebView() override;

  // Shows the web view (loading the page first when needed) and waits for
  // the page's result or the view's closing. Failures are error results; the
  // task fails only for errors other than cancellation.
  async::Task<AppleAuthResult> AuthenticateAsync(async::CancellationToken ct);
  // Loads the page into the hidden web view; true when it loaded.
  async::Task<bool> PrepareAuthenticateAsync(async::CancellationToken ct);
  async::Task<void> WaitForLoadingToFinish(async::CancellationToken ct);
  // A "complete" or "error" message of the page.
  void ReceiveAuthResult(const support::web_view::CommandParameters& message);
  // The owner lets go of the web view: a load or sign-in in flight ends on
  // its next frame as if the view were destroyed.
  void Release();
  void HandlePreloadStrategy(WebViewPreloadStrategy strategy, bool firstPreload);
  void InitializeWebView(float referenceWidth, float referenceHeight, float areaWidth, float areaHeight);

  void LoadStartEvent() override;
  void LoadedEvent() override;
  void LoadWebResourceErrorEvent(const std::string& message) override;
  void HttpErrorEvent(const std::string& message) override;
  void OpenWebViewEvent() override;
  void CloseWebViewEvent() override;

  bool IsLoading() const { return isLoading_; }
  bool IsLoaded() const { return isLoaded_; }

 private:
  AppleSigninWebView(support::web_view::VelmoraWebView& webView, std::shared_ptr<AppleSigninSetting> setting,
                     LoadingIndicator* loadingIndicator);

  async::Task<AppleAuthResult> RunAuthenticate(async::CancellationToken ct);
  async::Task<bool> RunPrepare(async::CancellationToken ct);
  async::Task<void> RunWaitForLoading(async::CancellationToken ct);
  bool IsWebViewGone() const;
  void ShowLoadingIndicator();
  void HideLoadingIndicator();

  std::unique_ptr<LocalServer> _localServer;
  engine::ObjectRef<support::web_view::VelmoraWebView> _velmoraWebView;
  engine::ObjectRef<LoadingIndicator> _loadingIndicator;
  bool isLoading_ = false;
  bool isLoaded_ = false;
  bool _isAuthenticating = false;
  bool _isVisible = false;
  core::Event<bool> _onLoaded;
  core::Event<const AppleAuthResult&> _onFinishAuthenticate;
  std::shared_ptr<AppleSigninSetting> signinSetting;
  // The state the page of the current load carries; empty before the first load.
  std::string state_;
};

}  // namespace bc::auth::apple

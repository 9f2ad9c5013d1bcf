#include "auth/apple/apple_signin_web_view.h"

#include <exception>
#include <optional>

#include "auth/apple/loading_indicator.h"
#include "auth/apple/local_server.h"
#include "auth/apple/login_web_page.h"
#include "auth/apple/page_load_state.h"
#include "auth/apple/uri_const.h"
#include "platform/async/forget.h"
#include "platform/async/frame_waits.h"
#include "platform/async/task_completion_source.h"
#include "platform/core/errors.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/rect_transform.h"
#include "support/log/package_loggers.h"
#include "support/web_view/velmora_web_view.h"
#include "support/web_view/web_view_config.h"

namespace bc::auth::apple {

namespace {

using Log = support::AppleSignInVLog;
using support::web_view::CommandParameters;

constexpr const char* kAlreadyAuthenticating = "AppleSigninWebView.AuthenticateAsync:: Already on process";
constexpr const char* kCouldNotBeLoaded = "AppleSigninWebView.AuthenticateAsync:: could not be loaded";
constexpr const char* kAuthenticateCanceled = "AppleSigninWebView.AuthenticateAsync:: The operation is canceled. ";
constexpr const char* kPrepareCanceled = "AppleSigninWebView.PrepareAuthenticateAsync:: The operation is canceled. ";
constexpr const char* kClosedBeforeLoggedIn = "webview closed before logged-in";
constexpr const char* kFailedAuthentication = "failed authentication";

std::string EntryOf(const CommandParameters& message, const std::string& key) {
  const auto it = message.find(key);
  return it == message.end() ? std::string() : it->second;
}

async::Task<void> CompletedTask() {
  async::TaskCompletionSource<> done;
  done.TrySetResult();
  return done.GetTask();
}

}  // namespace

std::shared_ptr<AppleSigninWebView> AppleSigninWebView::Create(support::web_view::VelmoraWebView& webView,
                                                               std::shared_ptr<AppleSigninSetting> setting,
                                                               LoadingIndicator* loadingIndicator) {
  if (!setting) setting = AppleSigninSetting::GetOrLoad();
  std::shared_ptr<AppleSigninWebView> flow(new AppleSigninWebView(webView, setting, loadingIndicator));
  flow->InitializeWebView(setting->_webViewBaseResolutionX, setting->_webViewBaseResolutionY,
                          setting->_webViewScaleWidth, setting->_webViewScaleHeight);
  flow->HandlePreloadStrategy(setting->GetWebViewPreloadStrategy(), true);
  return flow;
}

AppleSigninWebView::AppleSigninWebView(support::web_view::VelmoraWebView& webView,
                                       std::shared_ptr<AppleSigninSetting> setting, LoadingIndicator* loadingIndicator)
    : _localServer(std::make_unique<LocalServer>(
          LoginWebPage::HtmlContent(setting->ClientId(), setting->RedirectUri(), std::string()))),
      _velmoraWebView(&webView),
      _loadingIndicator(loadingIndicator),
      signinSetting(std::move(setting)) {}

AppleSigninWebView::~AppleSigninWebView() = default;

void AppleSigninWebView::InitializeWebView(float referenceWidth, float referenceHeight, float areaWidth,
                                           float areaHeight) {
  auto* view = _velmoraWebView.Get();
  if (view == nullptr) return;
  view->InitWebView(support::web_view::WebViewConfigFactory::Create(), shared_from_this());
  // The web view lives as long as its scene object and may outlive this flow.
  const std::weak_ptr<AppleSigninWebView> weak = weak_from_this();
  const auto receive = [weak](const CommandParameters& message) {
    if (const auto self = weak.lock()) self->ReceiveAuthResult(message);
  };
  view->SetCommandMethod("complete", receive);
  view->SetCommandMethod("error", receive);
  if (auto* canvas = view->baseCanvas.Get()) {
    if (auto* scaler = canvas->gameObject().GetComponent<engine::CanvasScaler>()) {
      scaler->referenceResolution = {referenceWidth, referenceHeight};
    }
  }
  if (auto* area = view->WebViewArea.Get()) area->SetSizeDelta({areaWidth, areaHeight});
}

void AppleSigninWebView::HandlePreloadStrategy(WebViewPreloadStrategy strategy, bool firstPreload) {
  if (strategy == WebViewPreloadStrategy::DisablePreload) return;
  if (strategy != WebViewPreloadStrategy::AlwaysPreload && !firstPreload) return;
  async::Forget(PrepareAuthenticateAsync(async::CancellationToken::None()));
}

async::Task<bool> AppleSigninWebView::PrepareAuthenticateAsync(async::CancellationToken ct) {
  if (isLoading_) {
    // The running load is left alone.
    Log::Debug("AppleSigninWebView.PrepareAuthenticateAsync::Already on process");
    return async::Task<bool>::FromResult(false);
  }
  return RunPrepare(std::move(ct));
}

async::Task<bool> AppleSigninWebView::RunPrepare(async::CancellationToken ct) {
  const auto self = shared_from_this();
  // One co_return after the awaits: GCC 12 mishandles a coroutine that
  // returns before its first suspension on one path and awaits on another.
  isLoading_ = true;
  std::optional<core::HandlerId> subscription;
  bool loaded = false;
  std::exception_ptr failure;
  try {
    // Each load carries a state of its own, so a result meant for an earlier page is refused.
    state_ = GeneratePageLoadState();
    _localServer->SetHtmlContent(
        LoginWebPage::HtmlContent(signinSetting->ClientId(), signinSetting->RedirectUri(), state_));
    _localServer->StartServer();
    const async::TaskCompletionSource<bool> completion;
    subscription = _onLoaded.Add([this, completion](bool success) {
      isLoaded_ = success;
      completion.TrySetResult(success);
      if (auto* view = _velmoraWebView.Get()) view->SetBaseTransform(nullptr);
    });
    auto* view = _velmoraWebView.Get();
    if (view == nullptr) throw core::InvalidOperationException("AppleSigninWebView: the web view is gone");
    view->LoadURL(UriConst::LocalServerUri());
    const auto finished = completion.GetTask();
    // Once the view is gone no loaded event can come: the load ends unloaded.
    while (!finished.IsCompleted() && !IsWebViewGone()) {
      auto frame = async::NextFrame();
      co_await frame;
      ct.ThrowIfCancellationRequested();
    }
    loaded = finished.IsCompleted() && finished.Result();
  } catch (const core::OperationCanceledException& e) {
    Log::Verbose(std::string(kPrepareCanceled) + e.what());
    loaded = false;
  } catch (...) {
    failure = std::current_exception();
  }
  if (subscription) _onLoaded.Remove(*subscription);
  _localServer->StopServer();
  isLoading_ = false;
  if (failure) std::rethrow_exception(failure);
  co_return loaded;
}

async::Task<void> AppleSigninWebView::WaitForLoadingToFinish(async::CancellationToken ct) {
  if (!isLoading_) return CompletedTask();
  return RunWaitForLoading(std::move(ct));
}

async::Task<void> AppleSigninWebView::RunWaitForLoading(async::CancellationToken ct) {
  const auto self = shared_from_this();
  while (isLoading_ && !IsWebViewGone()) {
    auto frame = async::NextFrame();
    co_await frame;
    ct.ThrowIfCancellationRequested();
  }
}

async::Task<AppleAuthResult> AppleSigninWebView::AuthenticateAsync(async::CancellationToken ct) {
  // The running sign-in is left alone.
  if (_isAuthenticating) return async::Task<AppleAuthResult>::FromResult(AppleAuthResult(kAlreadyAuthenticating));
  return RunAuthenticate(std::move(ct));
}

async::Task<AppleAuthResult> AppleSigninWebView::RunAuthenticate(async::CancellationToken ct) {
  const auto self = shared_from_this();
  _isAuthenticating = true;
  const async::TaskCompletionSource<AppleAuthResult> completion;
  const core::HandlerId subscription =
      _onFinishAuthenticate.Add([completion](const AppleAuthResult& result) { completion.TrySetResult(result); });
  AppleAuthResult result;
  std::exception_ptr failure;
  try {
    if (isLoading_) {
      ShowLoadingIndicator();
      auto waiting = WaitForLoadingToFinish(ct);
      co_await waiting;
    }
    if (!isLoaded_ && !IsWebViewGone()) {
      ShowLoadingIndicator();
      auto preparing = PrepareAuthenticateAsync(ct);
      co_await preparing;
    }
    if (IsWebViewGone()) {
      result = AppleAuthResult(kClosedBeforeLoggedIn);
    } else if (!isLoaded_) {
      result = AppleAuthResult(kCouldNotBeLoaded);
    } else {
      ct.ThrowIfCancellationRequested();
      HideLoadingIndicator();
      if (auto* view = _velmoraWebView.Get()) view->OpenWebView();
      const auto finished = completion.GetTask();
      // A destroyed view sends no close event: its going ends the sign-in the same way.
      while (!finished.IsCompleted() && !IsWebViewGone()) {
        auto frame = async::NextFrame();
        co_await frame;
        ct.ThrowIfCancellationRequested();
      }
      result = finished.IsCompleted() ? finished.Result() : AppleAuthResult(kClosedBeforeLoggedIn);
    }
  } catch (const core::OperationCanceledException& e) {
    result = AppleAuthResult(std::string(kAuthenticateCanceled) + e.what());
  } catch (...) {
    failure = std::current_exception();
  }
  HideLoadingIndicator();
  _onFinishAuthenticate.Remove(subscription);
  if (_isVisible) {
    if (auto* view = _velmoraWebView.Get()) view->CloseWebView();
  }
  _isAuthenticating = false;
  if (failure) std::rethrow_exception(failure);
  co_return result;
}

void AppleSigninWebView::Release() { _velmoraWebView.Reset(); }

bool AppleSigninWebView::IsWebViewGone() const { return _velmoraWebView.Get() == nullptr; }

void AppleSigninWebView::ReceiveAuthResult(const CommandParameters& message) {
  const std::string user = EntryOf(message, "user");
  const std::string idToken = EntryOf(message, "id_token");
  const std::string code = EntryOf(message, "code");
  const auto state = message.find("state");
  // Before any load there is no state to match: nothing counts then.
  const bool stateMatches = !state_.empty() && state != message.end() && state->second == state_;
  const AppleAuthResult result = user.empty() || idToken.empty() || code.empty() || !stateMatches
                                     ? AppleAuthResult(kFailedAuthentication)
                                     : AppleAuthResult(user, idToken, code);
  _onFinishAuthenticate(result);
}

void AppleSigninWebView::LoadStartEvent() {}

void AppleSigninWebView::LoadedEvent() { _onLoaded(true); }

void AppleSigninWebView::LoadWebResourceErrorEvent(const std::string&) { _onLoaded(false); }

void AppleSigninWebView::HttpErrorEvent(const std::string&) { _onLoaded(false); }

void AppleSigninWebView::OpenWebViewEvent() { _isVisible = true; }

void AppleSigninWebView::CloseWebViewEvent() {
  Log::Debug("AppleSigninWebView.CloseWebViewEvent");
  isLoaded_ = false;
  _isVisible = false;
  _onFinishAuthenticate(AppleAuthResult(kClosedBeforeLoggedIn));
  HandlePreloadStrategy(signinSetting->GetWebViewPreloadStrategy(), false);
}

void AppleSigninWebView::ShowLoadingIndicator() {
  if (auto* indicator = _loadingIndicator.Get()) indicator->Show();
}

void AppleSigninWebView::HideLoadingIndicator() {
  if (auto* indicator = _loadingIndicator.Get()) indicator->Hide();
}

}  // namespace bc::auth::apple

/*
 * Drives one native plug-in object and turns its queued text messages into callbacks. Initialize
 * creates the object through the bridge; until then, and after DisposeResources, most calls do
 * nothing or return a neutral value. EventUpdate drains the queue each frame and Dispatch routes
 * each message by its prefix. Keyboard messages feed back into SetMargins, which recomputes the
 * layout from the margins last requested.
 */
#include "support/web_view/android_web_view.h"

#include "platform/engine/ui/screen.h"
#include "support/log/package_loggers.h"
#include "support/web_view/velmora_web_view_exception.h"
#include "support/web_view/web_view_message.h"

namespace bc::support::web_view {

AndroidWebView::AndroidWebView(std::shared_ptr<sdk::web_view::IWebViewPluginBridge> bridge)
    : bridge_(bridge ? std::move(bridge) : sdk::web_view::WebViewPlugin::Get()) {}

// The release has to start here: in this destructor the virtual DisposeResources still resolves to
// this class, while the base destructor merely marks the view disposed. After an earlier Dispose
// this call does nothing.
AndroidWebView::~AndroidWebView() { Dispose(); }

void AndroidWebView::Initialize(WebViewCallbacks callbacks, std::shared_ptr<IWebViewConfig> config) {
  callbacks_ = std::move(callbacks);
  auto android = std::dynamic_pointer_cast<AndroidWebViewConfig>(config);
  // A missing config or one of another type is replaced by Android defaults; from the given config
  // just objectName is carried over.
  if (!android) {
    android = std::make_shared<AndroidWebViewConfig>();
    if (config) android->objectName = config->objectName;
  }
  // Checked before the plug-in object is created, so a rejected name leaves no new native object
  // behind.
  if (android->objectName.empty()) {
    throw WebViewVLog::Fatal(
        VelmoraWebViewException("Initialize", "The configuration's objectName is an empty string."));
  }
  keyboard_overlay_ = android->keyboardOverlay;
  plugin_ = bridge_->CreateWebViewObject();
  bridge_->SetForceBringToFront(true);
  plugin_->Init(android->objectName, android->transparent, android->zoom, android->androidForceDarkMode, android->ua,
                android->radius);
  // Baseline for the keyboard: SetMargins takes the drop from this height as the keyboard's
  // height.
  window_visible_display_height_ = bridge_->VisibleDisplayFrameHeight();
}

void AndroidWebView::EventUpdate() {
  // While paused, messages are left in the plug-in's queue and are delivered by the first update
  // after the pause ends.
  if (paused_ || !plugin_) return;
  // plugin_ is tested again on each round because a callback run by Dispatch may dispose the view,
  // which resets it.
  while (plugin_) {
    auto message = plugin_->GetMessage();
    if (!message) break;
    Dispatch(*message);
  }
}

void AndroidWebView::Dispatch(const std::string& message) {
  // Splits at the first colon, so later colons stay in the payload: "CallOnError:a:b" gives kind
  // "CallOnError" and payload "a:b". Text without a colon and unknown kinds are dropped silently.
  const auto colon = message.find(':');
  if (colon == std::string::npos) return;
  const std::string kind = message.substr(0, colon);
  const std::string payload = message.substr(colon + 1);
  const auto call = [](const WebViewCallbacks::Callback& callback, const std::string& text) {
    // Calling an empty std::function would throw, so an unset callback is skipped.
    if (callback) callback(text);
  };
  if (kind == "CallFromJS") {
    // Script and hook payloads arrive escaped and are decoded here once; the other kinds pass
    // through unchanged.
    call(callbacks_.onJS, UnEscape(payload));
  } else if (kind == "CallOnError") {
    call(callbacks_.onError, payload);
  } else if (kind == "CallOnHttpError") {
    call(callbacks_.onHttpError, payload);
  } else if (kind == "CallOnLoaded") {
    call(callbacks_.onLoaded, payload);
  } else if (kind == "CallOnStarted") {
    call(callbacks_.onStarted, payload);
  } else if (kind == "CallOnHooked") {
    call(callbacks_.onHooked, UnEscape(payload));
  } else if (kind == "SetKeyboardVisible") {
    SetKeyboardVisible(payload);
  }
}

void AndroidWebView::SetKeyboardVisible(const std::string& payload) {
  const bool was_visible = keyboard_visible_;
  keyboard_visible_ = payload == "true";
  // Lays out again when the keyboard shows, changes or hides; the old state is needed so that
  // hiding it also restores the bottom margin. If it was hidden and stays hidden, nothing has to
  // move.
  if (engine::Screen::fullScreen() && (was_visible || keyboard_visible_)) {
    SetMargins(requested_.left, requested_.top, requested_.right, requested_.bottom, requested_.relative);
  }
}

void AndroidWebView::EventApplicationPause(bool paused) {
  paused_ = paused;
  if (plugin_) plugin_->OnApplicationPause(paused);
}

void AndroidWebView::SetMargins(int left, int top, int right, int bottom, bool relative) {
  // Stored before the plug-in check and before any scaling, so GetMargins and the keyboard
  // relayout work from the caller's values, not from already adjusted ones.
  requested_ = {left, top, right, bottom, relative};
  if (!plugin_) return;
  double l = left, t = top, r = right, b = bottom;
  if (relative) {
    const auto resolution = engine::Screen::currentResolution();
    // Relative margins are scaled from the screen size to the current resolution: with a
    // resolution width of 1080 and a screen width of 540 the ratio is 2, so a left margin of 10
    // becomes 20. The cast avoids integer division.
    const double width_ratio = resolution.x / static_cast<double>(engine::Screen::width());
    const double height_ratio = resolution.y / static_cast<double>(engine::Screen::height());
    l *= width_ratio;
    r *= width_ratio;
    t *= height_ratio;
    b *= height_ratio;
  }
  if (keyboard_visible_ && engine::Screen::fullScreen() && !keyboard_overlay_) {
    // The bottom margin is raised to the keyboard's height, not added to it. With a baseline of
    // 2000 and a visible height of 1200 the keyboard takes 800: a margin of 100 becomes 800, while
    // 900 stays.
    const int keyboard_height = window_visible_display_height_ - bridge_->VisibleDisplayFrameHeight();
    if (b < keyboard_height) b = keyboard_height;
  }
  // The casts drop the fraction, so 20.9 becomes 20.
  marginLeftComputed_ = static_cast<int>(l);
  marginTopComputed_ = static_cast<int>(t);
  marginRightComputed_ = static_cast<int>(r);
  marginBottomComputed_ = static_cast<int>(b);
  plugin_->SetMargins(marginLeftComputed_, marginTopComputed_, marginRightComputed_, marginBottomComputed_);
}

void AndroidWebView::SetVisibility(bool visible) {
  // Without a plug-in object the flag stays as it was, so GetVisibility reports what was really
  // passed on. The scrollbar and alert dialog setters keep the same rule.
  if (!plugin_) return;
  visibility_ = visible;
  plugin_->SetVisibility(visible);
}

void AndroidWebView::SetScrollbarsVisibility(bool visible) {
  if (!plugin_) return;
  scrollbarVisibility_ = visible;
  plugin_->SetScrollbarsVisibility(visible);
}

void AndroidWebView::SetInteractionEnabled(bool enabled) {
  if (plugin_) plugin_->SetInteractionEnabled(enabled);
}

void AndroidWebView::SetAlertDialogEnabled(bool enabled) {
  if (!plugin_) return;
  alertDialogEnabled_ = enabled;
  plugin_->SetAlertDialogEnabled(enabled);
}

void AndroidWebView::SetScrollBounceEnabled(bool enabled) {
  if (plugin_) plugin_->SetScrollBounceEnabled(enabled);
}

bool AndroidWebView::SetURLPattern(const std::string& allow, const std::string& deny, const std::string& hook) {
  // False also means that there is no plug-in object to take the patterns.
  return plugin_ ? plugin_->SetURLPattern(allow, deny, hook) : false;
}

void AndroidWebView::LoadURL(const std::string& url) {
  // An empty address is ignored without an error.
  if (plugin_ && !url.empty()) plugin_->LoadURL(url);
}

void AndroidWebView::LoadHTML(const std::string& html, const std::string& base_url) {
  if (plugin_ && !html.empty()) plugin_->LoadHTML(html, base_url);
}

void AndroidWebView::EvaluateJS(const std::string& script) {
  if (plugin_) plugin_->EvaluateJS(script);
}

// Gives 0 without a plug-in object, unlike the base class, whose default is -1.
int AndroidWebView::Progress() { return plugin_ ? plugin_->Progress() : 0; }
bool AndroidWebView::CanGoBack() { return plugin_ && plugin_->CanGoBack(); }
bool AndroidWebView::CanGoForward() { return plugin_ && plugin_->CanGoForward(); }

void AndroidWebView::GoBack() {
  if (plugin_) plugin_->GoBack();
}

void AndroidWebView::GoForward() {
  if (plugin_) plugin_->GoForward();
}

void AndroidWebView::Reload() {
  if (plugin_) plugin_->Reload();
}

void AndroidWebView::Pause() {
  if (plugin_) plugin_->Pause();
}

void AndroidWebView::Resume() {
  if (plugin_) plugin_->Resume();
}

std::string AndroidWebView::UnEscapeURL(const std::string& url) { return UnEscape(url); }

void AndroidWebView::AddCustomHeader(const std::string& key, const std::string& value) {
  if (plugin_) plugin_->AddCustomHeader(key, value);
}

std::string AndroidWebView::GetCustomHeaderValue(const std::string& key) {
  return plugin_ ? plugin_->GetCustomHeaderValue(key) : std::string();
}

void AndroidWebView::RemoveCustomHeader(const std::string& key) {
  if (plugin_) plugin_->RemoveCustomHeader(key);
}

void AndroidWebView::ClearCustomHeader() {
  if (plugin_) plugin_->ClearCustomHeader();
}

void AndroidWebView::ClearCookies() {
  if (plugin_) plugin_->ClearCookies();
}

void AndroidWebView::SaveCookies() {
  if (plugin_) plugin_->SaveCookies();
}

std::string AndroidWebView::GetCookies(const std::string& url) {
  return plugin_ ? plugin_->GetCookies(url) : std::string();
}

void AndroidWebView::SetBasicAuthInfo(const std::string& user, const std::string& password) {
  if (plugin_) plugin_->SetBasicAuthInfo(user, password);
}

void AndroidWebView::ClearCache(bool include_disk_files) {
  if (plugin_) plugin_->ClearCache(include_disk_files);
}

void AndroidWebView::SetTextZoom(int zoom) {
  if (plugin_) plugin_->SetTextZoom(zoom);
}

// Asks the bridge rather than the plug-in object, so it can be called before Initialize.
bool AndroidWebView::IsWebViewAvailable() { return bridge_->IsWebViewAvailable(); }

void AndroidWebView::DisposeResources() {
  // Makes a repeated call harmless; the reset below also turns the guarded calls into no-ops.
  if (!plugin_) return;
  plugin_->Destroy();
  plugin_.reset();
}

}  // namespace bc::support::web_view

/*
 * Sets the contract between the game-side component and a platform's web view. The base class
 * holds the callbacks, flags and margins and supplies defaults for what a platform may leave out,
 * while subclasses implement the page calls and deliver page events through the stored callbacks.
 * Dispose runs the subclass's DisposeResources at most once, guarded by a flag that the destructor
 * sets too.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "support/web_view/web_view_config.h"

namespace bc::support::web_view {

// The calls a platform web view answers.
class NativeWebViewFunctions {
 public:
  virtual ~NativeWebViewFunctions() = default;
  virtual void SetMargins(int left, int top, int right, int bottom, bool relative) = 0;
  virtual void SetVisibility(bool visible) = 0;
  virtual void SetScrollbarsVisibility(bool visible) = 0;
  virtual void SetInteractionEnabled(bool enabled) = 0;
  virtual void SetAlertDialogEnabled(bool enabled) = 0;
  virtual void SetScrollBounceEnabled(bool enabled) = 0;
  // The result tells whether the patterns were taken; a view without a native object may answer
  // false.
  virtual bool SetURLPattern(const std::string& allow, const std::string& deny, const std::string& hook) = 0;
  virtual void LoadURL(const std::string& url) = 0;
  virtual void LoadHTML(const std::string& html, const std::string& base_url) = 0;
  virtual void EvaluateJS(const std::string& script) = 0;
  virtual bool CanGoBack() = 0;
  virtual bool CanGoForward() = 0;
  virtual void GoBack() = 0;
  virtual void GoForward() = 0;
  virtual void Reload() = 0;
  virtual std::string UnEscapeURL(const std::string& url) = 0;
  virtual void AddCustomHeader(const std::string& key, const std::string& value) = 0;
  virtual std::string GetCustomHeaderValue(const std::string& key) = 0;
  virtual void RemoveCustomHeader(const std::string& key) = 0;
  virtual void ClearCustomHeader() = 0;
  virtual void ClearCookies() = 0;
  virtual void SaveCookies() = 0;
  virtual std::string GetCookies(const std::string& url) = 0;
  virtual void SetBasicAuthInfo(const std::string& user, const std::string& password) = 0;
  virtual void ClearCache(bool include_disk_files) = 0;
  virtual void SetTextZoom(int zoom) = 0;
  // Frees the native side. Dispose() is the usual way in, as it guards against a second run; a
  // direct call does not set the disposed flag.
  virtual void DisposeResources() = 0;
};

// The six message callbacks of a platform view.
struct WebViewCallbacks {
  using Callback = std::function<void(const std::string&)>;
  // Any of these may be left empty, so a platform view has to test a callback before calling it.
  Callback onJS;
  Callback onError;
  Callback onHttpError;
  Callback onStarted;
  Callback onLoaded;
  Callback onHooked;
};

// Distances from the four screen edges, not a position and size.
struct WebViewMargins {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  // When true, the platform may rescale the values; the Android view scales them from screen size
  // to resolution.
  bool relative = false;
  friend bool operator==(const WebViewMargins&, const WebViewMargins&) = default;
};

// A platform web view with its callbacks, flags and margins.
class NativeWebViewBase : public NativeWebViewFunctions {
 public:
  // Marks a computed margin that has not been set yet; 0 would not do, as it is a valid margin.
  static constexpr int kUnsetMargin = -9999;

  ~NativeWebViewBase() override;

  // Public entry: runs the protected overload with true, so resources are released on the first
  // call and later calls return at once.
  void Dispose();
  virtual void EventApplicationFocus(bool focus) { hasFocus_ = focus; }
  virtual void EventApplicationPause(bool paused) { (void)paused; }
  // Does nothing by default; a platform that polls for messages overrides it and needs a call each
  // frame.
  virtual void EventUpdate() {}
  bool GetVisibility() const { return visibility_; }
  bool GetScrollbarVisibility() const { return scrollbarVisibility_; }
  bool GetAlertDialogEnabled() const { return alertDialogEnabled_; }
  // Virtual, unlike the getters above, so a platform can answer with a fixed value.
  virtual bool GetScrollBounceEnabled() const { return scrollBounceEnabled_; }
  // Kept for the platforms that place views by centre and scale; computes nothing visible here.
  virtual void SetCenterPositionWithScaleOnMobile(float center_x, float center_y, float scale_x, float scale_y) {
    (void)center_x, (void)center_y, (void)scale_x, (void)scale_y;
  }
  // Keeps the callbacks and ignores the config; an override that does not call this must store
  // callbacks_ itself.
  virtual void Initialize(WebViewCallbacks callbacks, std::shared_ptr<IWebViewConfig> config) {
    callbacks_ = std::move(callbacks);
    (void)config;
  }
  virtual bool IsKeyboardVisible() const { return true; }
  virtual bool IsWebViewAvailable() { return true; }
  virtual void Pause() {}
  // A platform without progress reporting answers -1, which lies outside a normal progress range.
  virtual int Progress() { return -1; }
  virtual void Resume() {}
  virtual void SendMouseEvent() {}
  virtual void SendKeyEvent() {}
  // The last requested margins.
  const WebViewMargins& GetMargins() const { return requested_; }
  bool HasFocus() const { return hasFocus_; }
  bool IsDisposed() const { return disposed_; }

 protected:
  // With false it marks the view disposed without touching the native resources.
  virtual void Dispose(bool disposing);

  WebViewCallbacks callbacks_;
  bool visibility_ = false;
  bool scrollbarVisibility_ = false;
  bool alertDialogEnabled_ = false;
  bool scrollBounceEnabled_ = false;
  // Margins as the caller gave them, before scaling or keyboard adjustment, so that a layout can
  // be repeated from them.
  WebViewMargins requested_;
  // Margins after adjustment, as last handed to the native side; kUnsetMargin until then.
  int marginLeftComputed_ = kUnsetMargin;
  int marginTopComputed_ = kUnsetMargin;
  int marginRightComputed_ = kUnsetMargin;
  int marginBottomComputed_ = kUnsetMargin;
  bool disposed_ = false;
  bool hasFocus_ = false;
};

}  // namespace bc::support::web_view

/*
 * Declares the Android view, which pairs a bridge, used for device-wide questions and for creating
 * the native object, with the plug-in object that does the page work. Initialize must come before
 * calls that need that object. The owner must forward frames and pauses, since messages and
 * keyboard changes are handled inside EventUpdate.
 */
#pragma once

#include <memory>

#include "platform/sdk/web_view/web_view_plugin.h"
#include "support/web_view/native_web_view.h"

namespace bc::support::web_view {

// The Android layer over the native web-view plug-in. Page events are pulled
// from the plug-in once per frame.
class AndroidWebView : public NativeWebViewBase {
 public:
  // A null bridge selects the one from WebViewPlugin::Get(); passing another replaces the plug-in
  // access.
  explicit AndroidWebView(std::shared_ptr<sdk::web_view::IWebViewPluginBridge> bridge = nullptr);
  ~AndroidWebView() override;

  void Initialize(WebViewCallbacks callbacks, std::shared_ptr<IWebViewConfig> config) override;
  void EventUpdate() override;
  void EventApplicationPause(bool paused) override;
  bool IsKeyboardVisible() const override { return keyboard_visible_; }
  bool IsWebViewAvailable() override;
  // Fixed to false: SetScrollBounceEnabled forwards its value to the plug-in without recording it.
  bool GetScrollBounceEnabled() const override { return false; }
  int Progress() override;
  void Pause() override;
  void Resume() override;

  void SetMargins(int left, int top, int right, int bottom, bool relative) override;
  void SetVisibility(bool visible) override;
  void SetScrollbarsVisibility(bool visible) override;
  void SetInteractionEnabled(bool enabled) override;
  void SetAlertDialogEnabled(bool enabled) override;
  void SetScrollBounceEnabled(bool enabled) override;
  bool SetURLPattern(const std::string& allow, const std::string& deny, const std::string& hook) override;
  void LoadURL(const std::string& url) override;
  void LoadHTML(const std::string& html, const std::string& base_url) override;
  void EvaluateJS(const std::string& script) override;
  bool CanGoBack() override;
  bool CanGoForward() override;
  void GoBack() override;
  void GoForward() override;
  void Reload() override;
  std::string UnEscapeURL(const std::string& url) override;
  void AddCustomHeader(const std::string& key, const std::string& value) override;
  std::string GetCustomHeaderValue(const std::string& key) override;
  void RemoveCustomHeader(const std::string& key) override;
  void ClearCustomHeader() override;
  void ClearCookies() override;
  void SaveCookies() override;
  std::string GetCookies(const std::string& url) override;
  void SetBasicAuthInfo(const std::string& user, const std::string& password) override;
  void ClearCache(bool include_disk_files) override;
  void SetTextZoom(int zoom) override;
  void DisposeResources() override;

  // True from a successful Initialize until DisposeResources.
  bool HasPluginObject() const { return plugin_ != nullptr; }

 private:
  void Dispatch(const std::string& message);
  void SetKeyboardVisible(const std::string& payload);

  std::shared_ptr<sdk::web_view::IWebViewPluginBridge> bridge_;
  // Null before Initialize and after disposal; the forwarding methods test it.
  std::shared_ptr<sdk::web_view::IWebViewPluginObject> plugin_;
  // Follows the last SetKeyboardVisible message, not a direct query of the device.
  bool keyboard_visible_ = false;
  // Visible height measured in Initialize, the reference for the keyboard's height.
  int window_visible_display_height_ = 0;
  // When true, the keyboard may cover the page and the bottom margin is not raised.
  bool keyboard_overlay_ = true;
  // Stops EventUpdate from draining messages while the application is paused.
  bool paused_ = false;
};

}  // namespace bc::support::web_view

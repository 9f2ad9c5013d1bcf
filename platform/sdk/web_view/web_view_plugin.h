#pragma once

#include <memory>
#include <optional>
#include <string>

namespace bc::sdk::web_view {

// One native web view of the plug-in, addressed by the game object name it
// was made for. Page events wait in a queue as "Kind:payload" messages that
// the game pulls each frame.
class IWebViewPluginObject {
 public:
  virtual ~IWebViewPluginObject() = default;

  virtual void Init(const std::string& object_name, bool transparent, bool zoom, int force_dark_mode,
                    const std::string& user_agent, int radius) = 0;
  // The next queued message; none when the queue is empty.
  virtual std::optional<std::string> GetMessage() = 0;
  virtual void Destroy() = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  virtual void LoadURL(const std::string& url) = 0;
  virtual void LoadHTML(const std::string& html, const std::string& base_url) = 0;
  virtual void EvaluateJS(const std::string& script) = 0;
  virtual int Progress() const = 0;
  virtual bool CanGoBack() const = 0;
  virtual bool CanGoForward() const = 0;
  virtual void GoBack() = 0;
  virtual void GoForward() = 0;
  virtual void Reload() = 0;
  virtual void SetBasicAuthInfo(const std::string& user, const std::string& password) = 0;
  virtual void SetTextZoom(int zoom) = 0;
  virtual void ClearCache(bool include_disk_files) = 0;
  virtual bool SetURLPattern(const std::string& allow, const std::string& deny, const std::string& hook) = 0;
  virtual void ClearCookies() = 0;
  virtual void SaveCookies() = 0;
  virtual std::string GetCookies(const std::string& url) = 0;
  virtual void SetScrollBounceEnabled(bool enabled) = 0;
  virtual void AddCustomHeader(const std::string& key, const std::string& value) = 0;
  virtual std::string GetCustomHeaderValue(const std::string& key) = 0;
  virtual void RemoveCustomHeader(const std::string& key) = 0;
  virtual void ClearCustomHeader() = 0;
  virtual void SetVisibility(bool visible) = 0;
  virtual void SetAlertDialogEnabled(bool enabled) = 0;
  virtual void SetScrollbarsVisibility(bool visible) = 0;
  virtual void SetInteractionEnabled(bool enabled) = 0;
  virtual void OnApplicationPause(bool paused) = 0;
  virtual void SetMargins(int left, int top, int right, int bottom) = 0;
};

// The plug-in bridge: makes view objects and answers the class-level calls.
class IWebViewPluginBridge {
 public:
  virtual ~IWebViewPluginBridge() = default;
  virtual std::shared_ptr<IWebViewPluginObject> CreateWebViewObject() = 0;
  virtual void SetForceBringToFront(bool value) = 0;
  virtual bool IsWebViewAvailable() = 0;
  // Height of the activity's visible display frame (smaller while a keyboard covers part).
  virtual int VisibleDisplayFrameHeight() = 0;
};

// The bridge in use: a FakeWebViewPluginBridge unless replaced.
class WebViewPlugin {
 public:
  static std::shared_ptr<IWebViewPluginBridge> Get();
  // None restores a fresh stand-in.
  static void Set(std::shared_ptr<IWebViewPluginBridge> bridge);
};

}  // namespace bc::sdk::web_view

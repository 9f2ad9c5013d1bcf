#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/web_view/web_view_plugin.h"

namespace bc::sdk::web_view {

// The headless stand-in of one native view: no page is ever drawn; every call
// is journaled and state reads answer what the calls set.
class FakeWebViewPluginObject : public IWebViewPluginObject {
 public:
  void Init(const std::string& object_name, bool transparent, bool zoom, int force_dark_mode,
            const std::string& user_agent, int radius) override;
  std::optional<std::string> GetMessage() override;
  void Destroy() override;
  void Pause() override { Record("Pause"); }
  void Resume() override { Record("Resume"); }
  void LoadURL(const std::string& url) override;
  void LoadHTML(const std::string& html, const std::string& base_url) override;
  void EvaluateJS(const std::string& script) override;
  int Progress() const override { return progress; }
  bool CanGoBack() const override { return can_go_back; }
  bool CanGoForward() const override { return can_go_forward; }
  void GoBack() override { Record("GoBack"); }
  void GoForward() override { Record("GoForward"); }
  void Reload() override { Record("Reload"); }
  void SetBasicAuthInfo(const std::string& user, const std::string& password) override;
  void SetTextZoom(int zoom) override { Record("SetTextZoom:" + std::to_string(zoom)); }
  void ClearCache(bool include_disk_files) override;
  bool SetURLPattern(const std::string& allow, const std::string& deny, const std::string& hook) override;
  void ClearCookies() override { Record("ClearCookies"); }
  void SaveCookies() override { Record("SaveCookies"); }
  std::string GetCookies(const std::string& url) override;
  void SetScrollBounceEnabled(bool enabled) override;
  void AddCustomHeader(const std::string& key, const std::string& value) override;
  std::string GetCustomHeaderValue(const std::string& key) override;
  void RemoveCustomHeader(const std::string& key) override;
  void ClearCustomHeader() override;
  void SetVisibility(bool value) override;
  void SetAlertDialogEnabled(bool enabled) override;
  void SetScrollbarsVisibility(bool value) override;
  void SetInteractionEnabled(bool enabled) override;
  void OnApplicationPause(bool paused) override;
  void SetMargins(int left, int top, int right, int bottom) override;

  // Scripted answers.
  int progress = 0;
  bool can_go_back = false;
  bool can_go_forward = false;
  bool url_pattern_result = true;
  std::string cookies;

  // State the calls set, and the journal of every call.
  std::string object_name;
  bool initialized = false;
  bool destroyed = false;
  bool visible = false;
  bool paused = false;
  struct Margins {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Margins&) const = default;
  };
  Margins margins;
  std::vector<std::string> loaded_urls;
  std::vector<std::string> evaluated_scripts;
  std::map<std::string, std::string> custom_headers;
  std::vector<std::string> calls;

  // A loopback page ("http://127.0.0.1...") is fetched at once with a GET, as
  // a real view would load it; other addresses are only journaled. The view
  // then queues started and loaded (2xx) or an HTTP error (other statuses,
  // no answer), as the real view reports them.
  struct FetchedPage {
    std::string url;
    int status = 0;  // 0 when nothing answered
    std::string body;
  };
  std::vector<FetchedPage> fetched_pages;
  std::chrono::milliseconds fetch_timeout{5000};

 private:
  friend class WebViewPluginDriver;
  void Record(std::string call) { calls.push_back(std::move(call)); }
  void FetchLoopbackPage(const std::string& url);
  std::deque<std::string> messages_;
};

// The headless bridge: makes fake views and remembers them.
class FakeWebViewPluginBridge : public IWebViewPluginBridge {
 public:
  std::shared_ptr<IWebViewPluginObject> CreateWebViewObject() override;
  void SetForceBringToFront(bool value) override { force_bring_to_front = value; }
  bool IsWebViewAvailable() override { return available; }
  int VisibleDisplayFrameHeight() override { return visible_display_frame_height; }

  bool available = true;
  bool force_bring_to_front = false;
  int visible_display_frame_height = 1920;
  std::vector<std::shared_ptr<FakeWebViewPluginObject>> created;

  // The view made last; none before the first.
  std::shared_ptr<FakeWebViewPluginObject> Last() const { return created.empty() ? nullptr : created.back(); }
};

// What tests do to a fake view: queue the messages a page and the native
// view would send. They arrive when the game next pulls messages.
class WebViewPluginDriver {
 public:
  explicit WebViewPluginDriver(FakeWebViewPluginObject& view) : view_(view) {}

  // A raw "Kind:payload" message.
  void Post(const std::string& message);
  void PageStarted(const std::string& url) { Post("CallOnStarted:" + url); }
  void PageLoaded(const std::string& url) { Post("CallOnLoaded:" + url); }
  void PageError(const std::string& message) { Post("CallOnError:" + message); }
  void PageHttpError(const std::string& message) { Post("CallOnHttpError:" + message); }
  // A page script message; the plug-in sends it URL-escaped.
  void PageMessage(const std::string& message);
  void Hooked(const std::string& url);
  // The player closes the view from the page ("closeWindow").
  void CloseWindow() { PageMessage(R"({"type":"closeWindow","value":{}})"); }
  void KeyboardVisible(bool visible) { Post(std::string("SetKeyboardVisible:") + (visible ? "true" : "false")); }

  std::size_t QueuedCount() const { return view_.messages_.size(); }

 private:
  FakeWebViewPluginObject& view_;
};

// Escapes every byte outside the unreserved set as %XX, as the plug-in does.
std::string EscapeForPlugin(const std::string& text);

}  // namespace bc::sdk::web_view

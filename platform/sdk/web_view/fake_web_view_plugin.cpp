/*
 * Stands in for the native web view without drawing anything: calls on a view turn into journal
 * text, stored state and, for loopback addresses, a real HTTP GET. Events travel the other way
 * through one queue per view, filled by the fetch and by the test driver and drained one message
 * at a time by GetMessage. The process-wide bridge sits in a single slot that is filled on first
 * use, can be swapped, and is emptied by a registered static reset. Tests reach the views through
 * the bridge's list of created objects.
 */
#include "platform/sdk/web_view/fake_web_view_plugin.h"

#include <boost/asio/io_context.hpp>

#include <cctype>

#include "platform/core/statics.h"
#include "platform/net/http_client.h"

namespace bc::sdk::web_view {

namespace {

std::string Flag(bool value) { return value ? "true" : "false"; }

// The function-local static is built on the first call, so the slot is ready even when another
// static initializer asks for it early. The reference lets Get, Set and the reset hook change the
// same pointer.
std::shared_ptr<IWebViewPluginBridge>& Slot() {
  static std::shared_ptr<IWebViewPluginBridge> bridge;
  return bridge;
}

// Only the pointer is dropped here. The next WebViewPlugin::Get then makes a new bridge with an
// empty list of views, while code still holding the old bridge keeps it alive.
const core::StaticReset reset_bridge{"sdk.web_view", [] { Slot().reset(); }};

bool IsLoopbackPage(const std::string& url) {
  static const std::string kHost = "http://127.0.0.1";
  if (url.compare(0, kHost.size(), kHost) != 0) return false;
  return url.size() == kHost.size() || url[kHost.size()] == ':' || url[kHost.size()] == '/';
}

}  // namespace

void FakeWebViewPluginObject::Init(const std::string& name, bool transparent, bool zoom, int force_dark_mode,
                                   const std::string& user_agent, int radius) {
  object_name = name;
  initialized = true;
  // Journal entries have the form "Name:arg,arg", with flags spelled as words. Init("Shop", true,
  // false, 0, "UA", 8) gives "Init:Shop,true,false,0,UA,8", and tests that compare entries depend
  // on this exact text.
  Record("Init:" + name + "," + Flag(transparent) + "," + Flag(zoom) + "," + std::to_string(force_dark_mode) + "," +
         user_agent + "," + std::to_string(radius));
}

// Takes messages in the order they were queued. The text is moved out before pop_front destroys
// the element it came from.
std::optional<std::string> FakeWebViewPluginObject::GetMessage() {
  if (messages_.empty()) return std::nullopt;
  std::string message = std::move(messages_.front());
  messages_.pop_front();
  return message;
}

void FakeWebViewPluginObject::Destroy() {
  destroyed = true;
  Record("Destroy");
}

// The address is stored and journaled before the fetch, so both records exist even if the fetch
// throws. For a loopback page the call returns only when the exchange is over and its messages are
// queued.
void FakeWebViewPluginObject::LoadURL(const std::string& url) {
  loaded_urls.push_back(url);
  Record("LoadURL:" + url);
  if (IsLoopbackPage(url)) FetchLoopbackPage(url);
}

void FakeWebViewPluginObject::FetchLoopbackPage(const std::string& url) {
  // The exchange runs to its end on this thread: the page server answers on
  // its own, and the bounded time-out keeps a silent peer from hanging a test.
  boost::asio::io_context io;
  // Only the address and the time-out go into the request; custom headers and basic auth set on
  // the view are not sent with it.
  net::HttpRequest request;
  request.url = url;
  request.timeout = fetch_timeout;
  net::HttpResponse response;
  // The callback writes to a local by reference. That holds because io.run() below finishes the
  // work before this function returns.
  const auto call = net::SendHttpRequest(io, request, [&response](net::HttpResponse r) { response = std::move(r); });
  io.run();
  fetched_pages.push_back(FetchedPage{url, response.status, response.body});
  messages_.push_back("CallOnStarted:" + url);
  // Anything outside 200 to 299 counts as an HTTP error, a redirect status included. A 404 queues
  // "CallOnHttpError:404"; with status 0 there is no number to report, so the error text is sent
  // instead.
  if (response.status >= 200 && response.status < 300) {
    messages_.push_back("CallOnLoaded:" + url);
  } else {
    messages_.push_back("CallOnHttpError:" +
                        (response.status != 0 ? std::to_string(response.status) : response.error));
  }
}

void FakeWebViewPluginObject::LoadHTML(const std::string& html, const std::string& base_url) {
  Record("LoadHTML:" + html + "," + base_url);
}

void FakeWebViewPluginObject::EvaluateJS(const std::string& script) {
  evaluated_scripts.push_back(script);
  Record("EvaluateJS:" + script);
}

void FakeWebViewPluginObject::SetBasicAuthInfo(const std::string& user, const std::string&) {
  // The password stays out of the journal.
  Record("SetBasicAuthInfo:" + user);
}

void FakeWebViewPluginObject::ClearCache(bool include_disk_files) { Record("ClearCache:" + Flag(include_disk_files)); }

// The patterns are journaled but not applied to later loads; the answer is whatever the test put
// in url_pattern_result.
bool FakeWebViewPluginObject::SetURLPattern(const std::string& allow, const std::string& deny,
                                            const std::string& hook) {
  Record("SetURLPattern:" + allow + "," + deny + "," + hook);
  return url_pattern_result;
}

std::string FakeWebViewPluginObject::GetCookies(const std::string& url) {
  Record("GetCookies:" + url);
  return cookies;
}

void FakeWebViewPluginObject::SetScrollBounceEnabled(bool enabled) { Record("SetScrollBounceEnabled:" + Flag(enabled)); }

void FakeWebViewPluginObject::AddCustomHeader(const std::string& key, const std::string& value) {
  custom_headers[key] = value;
  // Just the key is journaled; the value can be read back from custom_headers.
  Record("AddCustomHeader:" + key);
}

// An absent key and a key stored with an empty value both give an empty string. Unlike the calls
// that change headers, this read leaves no journal entry.
std::string FakeWebViewPluginObject::GetCustomHeaderValue(const std::string& key) {
  auto it = custom_headers.find(key);
  return it == custom_headers.end() ? std::string() : it->second;
}

void FakeWebViewPluginObject::RemoveCustomHeader(const std::string& key) {
  custom_headers.erase(key);
  Record("RemoveCustomHeader:" + key);
}

void FakeWebViewPluginObject::ClearCustomHeader() {
  custom_headers.clear();
  Record("ClearCustomHeader");
}

void FakeWebViewPluginObject::SetVisibility(bool value) {
  visible = value;
  Record("SetVisibility:" + Flag(value));
}

void FakeWebViewPluginObject::SetAlertDialogEnabled(bool enabled) { Record("SetAlertDialogEnabled:" + Flag(enabled)); }

void FakeWebViewPluginObject::SetScrollbarsVisibility(bool value) { Record("SetScrollbarsVisibility:" + Flag(value)); }

void FakeWebViewPluginObject::SetInteractionEnabled(bool enabled) { Record("SetInteractionEnabled:" + Flag(enabled)); }

void FakeWebViewPluginObject::OnApplicationPause(bool value) {
  paused = value;
  Record("OnApplicationPause:" + Flag(value));
}

void FakeWebViewPluginObject::SetMargins(int left, int top, int right, int bottom) {
  margins = {left, top, right, bottom};
  Record("SetMargins:" + std::to_string(left) + "," + std::to_string(top) + "," + std::to_string(right) + "," +
         std::to_string(bottom));
}

std::shared_ptr<IWebViewPluginObject> FakeWebViewPluginBridge::CreateWebViewObject() {
  auto view = std::make_shared<FakeWebViewPluginObject>();
  // The bridge shares ownership, so a test can still inspect a view after the game has let go of
  // its own pointer.
  created.push_back(view);
  return view;
}

void WebViewPluginDriver::Post(const std::string& message) { view_.messages_.push_back(message); }

void WebViewPluginDriver::PageMessage(const std::string& message) { Post("CallFromJS:" + EscapeForPlugin(message)); }

void WebViewPluginDriver::Hooked(const std::string& url) { Post("CallOnHooked:" + EscapeForPlugin(url)); }

// Bytes are handled one by one, so a multi-byte UTF-8 character becomes several escapes. '{' is
// 0x7B: the high half gives '7', the low half 'B', and the result is "%7B".
std::string EscapeForPlugin(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  // The unsigned type matters: a negative char would be invalid for isalnum and would index
  // outside kHex after the shift.
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      escaped += static_cast<char>(c);
    } else {
      escaped += '%';
      escaped += kHex[c >> 4];
      escaped += kHex[c & 15];
    }
  }
  return escaped;
}

std::shared_ptr<IWebViewPluginBridge> WebViewPlugin::Get() {
  auto& bridge = Slot();
  if (bridge == nullptr) bridge = std::make_shared<FakeWebViewPluginBridge>();
  return bridge;
}

// Passing null empties the slot, and the next Get fills it again. Views made by the earlier bridge
// are not carried over.
void WebViewPlugin::Set(std::shared_ptr<IWebViewPluginBridge> bridge) { Slot() = std::move(bridge); }

}  // namespace bc::sdk::web_view

#pragma once

#include <string>

namespace bc::support::web_view {

// What the owner of a web view hears of it; all on the main thread.
class IWebViewEventHandler {
 public:
  virtual ~IWebViewEventHandler() = default;
  virtual void LoadStartEvent() = 0;
  virtual void LoadedEvent() = 0;
  virtual void OpenWebViewEvent() = 0;
  virtual void CloseWebViewEvent() = 0;
  virtual void LoadWebResourceErrorEvent(const std::string& message) = 0;
  virtual void HttpErrorEvent(const std::string& message) = 0;
};

}  // namespace bc::support::web_view

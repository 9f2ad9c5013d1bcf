#pragma once

#include <memory>
#include <string>

namespace bc::support::web_view {

enum class OS { MacOS = 0, WindowOS = 1, Android = 2, iOS = 3 };

class IWebViewConfig {
 public:
  virtual ~IWebViewConfig() = default;
  virtual OS os() const = 0;
  // The name under which the plug-in addresses the view.
  std::string objectName;
};

struct AndroidWebViewConfig : IWebViewConfig {
  OS os() const override { return OS::Android; }
  bool transparent = false;
  bool zoom = true;
  std::string ua;  // the user agent; empty keeps the view's own
  int androidForceDarkMode = 1;
  int radius = 15;
  bool keyboardOverlay = true;
};

struct iOSWebViewConfig : IWebViewConfig {
  OS os() const override { return OS::iOS; }
  bool transparent = false;
  bool zoom = true;
  std::string ua;
  bool enableWkWebView = true;
  int wkContentMode = 0;
  bool wkAllowsLinkPreview = true;
  int radius = 10;
};

struct OSXWebViewConfig : IWebViewConfig {
  OS os() const override { return OS::MacOS; }
  bool transparent = false;
  bool zoom = true;
  std::string ua;
  int wkContentMode = 0;
  bool wkAllowsLinkPreview = true;
  bool separated = false;
};

struct WindowWebViewConfig : IWebViewConfig {
  OS os() const override { return OS::WindowOS; }
};

struct WebViewConfigFactory {
  // The configuration of the running platform; none for a platform without a web view.
  static std::shared_ptr<IWebViewConfig> Create();
};

}  // namespace bc::support::web_view

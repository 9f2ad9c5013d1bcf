/*
 * Picks the settings type for the platform the engine reports and hands it out through the common
 * base, so a caller must be ready for null.
 */
#include "support/web_view/web_view_config.h"

#include "platform/engine/application.h"
#include "support/log/package_loggers.h"

namespace bc::support::web_view {

std::shared_ptr<IWebViewConfig> WebViewConfigFactory::Create() {
  switch (engine::Application::Platform()) {
    case engine::RuntimePlatform::OSXPlayer:
      return std::make_shared<OSXWebViewConfig>();
    case engine::RuntimePlatform::WindowsPlayer:
      // Windows gets a warning and still a configuration; null is left to the default case.
      WebViewVLog::Warning("지원하지 않는 플랫폼입니다.");
      return std::make_shared<WindowWebViewConfig>();
    case engine::RuntimePlatform::IPhonePlayer:
      return std::make_shared<iOSWebViewConfig>();
    case engine::RuntimePlatform::Android:
      return std::make_shared<AndroidWebViewConfig>();
    default:
      return nullptr;
  }
}

}  // namespace bc::support::web_view

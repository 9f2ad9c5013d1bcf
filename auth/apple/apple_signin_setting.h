#pragma once

#include <string>

#include "support/settings_asset/gloam_object.h"

namespace bc::auth::apple {

enum class WebViewPreloadStrategy { DisablePreload = 0, PreloadOnce = 1, AlwaysPreload = 2 };

// The Apple sign-in settings asset. Texts are used as stored (not trimmed).
class AppleSigninSetting : public support::GloamObject<AppleSigninSetting> {
 public:
  const std::string& ClientId() const { return _clientId; }
  const std::string& RedirectUri() const { return _redirectUri; }
  bool AutoInstantiatePrefab() const { return _autoInstantiatePrefab; }
  WebViewPreloadStrategy GetWebViewPreloadStrategy() const { return _webViewPreloadStrategy; }

  // The maker's Apple redirect endpoint: a deployment setting (see content/).
  static const std::string& DefaultRedirectUri();
  // The application identifier without "aos."/"ios." and with ".service".
  static std::string DefaultClientId();

  // Fields by their names below; a missing or wrongly typed one keeps its default.
  void ReadJson(const core::Json& json) override;

  std::string _clientId;
  std::string _redirectUri;
  bool _autoInstantiatePrefab = true;
  WebViewPreloadStrategy _webViewPreloadStrategy = WebViewPreloadStrategy::DisablePreload;
  float _webViewBaseResolutionX = 1188;
  float _webViewBaseResolutionY = 2112;
  float _webViewScaleWidth = 1080;
  float _webViewScaleHeight = 1920;
};

}  // namespace bc::auth::apple

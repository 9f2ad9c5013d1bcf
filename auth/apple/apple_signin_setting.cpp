#include "auth/apple/apple_signin_setting.h"

#include <string_view>
#include <type_traits>

#include "platform/engine/application.h"

namespace bc::auth::apple {

namespace {

// Lenient like every settings asset: a missing or wrongly typed field keeps its default.
template <typename T>
void ReadIf(const core::Json& json, std::string_view key, T& out) {
  if (!json.is_object()) return;
  const auto it = json.find(std::string(key));
  if (it == json.end()) return;
  if constexpr (std::is_same_v<T, std::string>) {
    if (it->is_string()) out = it->template get<std::string>();
  } else if constexpr (std::is_same_v<T, bool>) {
    if (it->is_boolean()) out = it->template get<bool>();
  } else {
    if (it->is_number()) out = it->template get<T>();
  }
}

void RemoveAll(std::string& text, std::string_view part) {
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}

}  // namespace

// A reserved ".invalid" host: an unconfigured build never hands players to a
// real endpoint. Deployments set "_redirectUri" in the asset instead.
const std::string& AppleSigninSetting::DefaultRedirectUri() {
  static const std::string address = "https://appleid-redirect.velmora.invalid";
  return address;
}

std::string AppleSigninSetting::DefaultClientId() {
  std::string id = engine::Application::Identifier();
  RemoveAll(id, "aos.");
  RemoveAll(id, "ios.");
  return id + ".service";
}

void AppleSigninSetting::ReadJson(const core::Json& json) {
  ReadIf(json, "_clientId", _clientId);
  ReadIf(json, "_redirectUri", _redirectUri);
  ReadIf(json, "_autoInstantiatePrefab", _autoInstantiatePrefab);
  int strategy = static_cast<int>(_webViewPreloadStrategy);
  ReadIf(json, "_webViewPreloadStrategy", strategy);
  if (strategy >= static_cast<int>(WebViewPreloadStrategy::DisablePreload) &&
      strategy <= static_cast<int>(WebViewPreloadStrategy::AlwaysPreload)) {
    _webViewPreloadStrategy = static_cast<WebViewPreloadStrategy>(strategy);
  }
  ReadIf(json, "_webViewBaseResolutionX", _webViewBaseResolutionX);
  ReadIf(json, "_webViewBaseResolutionY", _webViewBaseResolutionY);
  ReadIf(json, "_webViewScaleWidth", _webViewScaleWidth);
  ReadIf(json, "_webViewScaleHeight", _webViewScaleHeight);
}

}  // namespace bc::auth::apple

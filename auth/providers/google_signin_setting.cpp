#include "auth/providers/google_signin_setting.h"

#include "auth/agent/client/velmora_auth_config.h"
#include "platform/core/json.h"
#include "support/settings_asset/gloam_asset_setting.h"

namespace bc::auth {

namespace {

void ReadText(const core::Json& json, const char* key, std::string& out) {
  if (!json.is_object()) return;
  const auto it = json.find(key);
  if (it != json.end() && it->is_string()) out = it->get<std::string>();
}

}  // namespace

// A reserved ".invalid" host: an unconfigured build never hands players to a
// real endpoint. Deployments set "_redirectUriForEditorMode" instead.
const std::string& GoogleSigninSetting::DefaultRedirectUriForEditorMode() {
  static const std::string address = "https://google-redirect.velmora.invalid";
  return address;
}

std::string GoogleSigninSetting::WebClientId() const { return support::Trim(_webClientId); }
std::string GoogleSigninSetting::iOSClientId() const { return support::Trim(_iosClientId); }
std::string GoogleSigninSetting::RedirectUriForEditorMode() const { return support::Trim(_redirectUriForEditorMode); }

void GoogleSigninSetting::OnCreate() {
  _webClientId = GetOrDefault(_webClientId, "");
  _iosClientId = GetOrDefault(_iosClientId, "");
  _redirectUriForEditorMode = GetOrDefault(_redirectUriForEditorMode, DefaultRedirectUriForEditorMode());
}

void GoogleSigninSetting::ReadJson(const core::Json& json) {
  ReadText(json, "_webClientId", _webClientId);
  ReadText(json, "_iosClientId", _iosClientId);
  ReadText(json, "_redirectUriForEditorMode", _redirectUriForEditorMode);
}

}  // namespace bc::auth

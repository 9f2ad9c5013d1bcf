#include "auth/agent/client/velmora_auth_config.h"

#include "auth/agent/client/dto_json.h"
#include "support/settings_asset/gloam_asset_setting.h"

namespace bc::auth {

// Reserved ".invalid" hosts: an unconfigured build can never reach a real
// server. Deployments and tests set the asset's texts instead.
const std::string& VelmoraAuthConfig::DefaultProdAuthServerBaseUrl() {
  static const std::string address = "https://auth.velmora.invalid";
  return address;
}

const std::string& VelmoraAuthConfig::DefaultDevAuthServerBaseUrl() {
  static const std::string address = "https://auth-dev.velmora.invalid";
  return address;
}

const std::string& VelmoraAuthConfig::DefaultSignInPageUrlForEditorMode() {
  static const std::string address = "https://signin.velmora.invalid";
  return address;
}

std::string VelmoraAuthConfig::ProdAuthServerBaseUrl() const {
  return GetOrDefault(_prodAuthServerBaseUrl, DefaultProdAuthServerBaseUrl());
}

std::string VelmoraAuthConfig::DevAuthServerBaseUrl() const {
  return GetOrDefault(_devAuthServerBaseUrl, DefaultDevAuthServerBaseUrl());
}

std::string VelmoraAuthConfig::SignInPageUrlForEditorMode() const {
  return GetOrDefault(_signInPageUrlForEditorMode, DefaultSignInPageUrlForEditorMode());
}

void VelmoraAuthConfig::ReadJson(const core::Json& json) {
  dto_json::Read(json, "_prodAuthServerBaseUrl", _prodAuthServerBaseUrl);
  dto_json::Read(json, "_devAuthServerBaseUrl", _devAuthServerBaseUrl);
  dto_json::Read(json, "_signInPageUrlForEditorMode", _signInPageUrlForEditorMode);
}

std::string GetOrDefault(const std::string& value, const std::string& defaultValue) {
  std::string trimmed = support::Trim(value);
  return trimmed.empty() ? defaultValue : trimmed;
}

}  // namespace bc::auth

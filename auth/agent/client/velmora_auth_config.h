#pragma once

#include <string>

#include "support/settings_asset/gloam_object.h"

namespace bc::auth {

// Which auth server and sign-in page to use: a settings asset whose blank
// texts fall back to the built-in defaults and whose others are trimmed.
class VelmoraAuthConfig : public support::GloamObject<VelmoraAuthConfig> {
 public:
  std::string ProdAuthServerBaseUrl() const;
  std::string DevAuthServerBaseUrl() const;
  std::string SignInPageUrlForEditorMode() const;

  // The built-in defaults (settings; see content/).
  static const std::string& DefaultProdAuthServerBaseUrl();
  static const std::string& DefaultDevAuthServerBaseUrl();
  static const std::string& DefaultSignInPageUrlForEditorMode();

  // Fields "_prodAuthServerBaseUrl", "_devAuthServerBaseUrl",
  // "_signInPageUrlForEditorMode"; a missing or non-text field stays blank.
  void ReadJson(const core::Json& json) override;

  std::string _prodAuthServerBaseUrl;
  std::string _devAuthServerBaseUrl;
  std::string _signInPageUrlForEditorMode;
};

// The default when the value is blank, else the value trimmed.
std::string GetOrDefault(const std::string& value, const std::string& defaultValue);

}  // namespace bc::auth

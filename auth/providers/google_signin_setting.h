#pragma once

#include <string>

#include "support/settings_asset/gloam_object.h"

namespace bc::auth {

// The Google sign-in settings asset. Texts are read trimmed.
class GoogleSigninSetting : public support::GloamObject<GoogleSigninSetting> {
 public:
  std::string WebClientId() const;
  std::string iOSClientId() const;
  std::string RedirectUriForEditorMode() const;

  // The maker's redirect endpoint for Google sign-in from the editor: a
  // deployment setting (see content/).
  static const std::string& DefaultRedirectUriForEditorMode();

  // Fills blank fields as a newly made asset has them: empty client ids and
  // the default editor redirect.
  void OnCreate() override;
  // Fields "_webClientId", "_iosClientId", "_redirectUriForEditorMode"; a
  // missing or non-text field stays blank.
  void ReadJson(const core::Json& json) override;

  std::string _webClientId;
  std::string _iosClientId;
  std::string _redirectUriForEditorMode;
};

}  // namespace bc::auth

#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/core/json.h"

namespace bc::support::user_agreement {

// The texts of the agreement dialog in one language. The primary description
// holds the placeholders "{{TERMS_OF_SERVICE}}" and "{{PRIVACY_POLICY}}".
struct VelmoraConsentLocalizationText {
  static constexpr std::string_view kTermsOfServicePlaceholder = "{{TERMS_OF_SERVICE}}";
  static constexpr std::string_view kPrivacyPolicyPlaceholder = "{{PRIVACY_POLICY}}";
  static constexpr std::array<std::string_view, 5> kLanguageCodes = {"en", "ko", "ja", "zh-cn", "zh-tw"};

  std::string title;
  std::string termsOfService;
  std::string privacyPolicy;
  std::string primaryDesc;
  std::string secondaryDesc;
  std::string consentButton;

  // The default set of `code`, or of "en" for any other code.
  void ResetToDefault(std::string_view code);
  static VelmoraConsentLocalizationText Default(std::string_view code);
  static bool IsKnownCode(std::string_view code);

  // Members present in `json` replace the current ones.
  void ReadJson(const core::Json& json);
  friend bool operator==(const VelmoraConsentLocalizationText&, const VelmoraConsentLocalizationText&) = default;
};

}  // namespace bc::support::user_agreement

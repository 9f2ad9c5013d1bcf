#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/json.h"
#include "support/settings_asset/gloam_object.h"
#include "support/user_agreement/velmora_consent_localization_text.h"

namespace bc::support::user_agreement {

// The settings of the agreement package, authored as the settings asset
// "UserAgreementConfigAsset" at the resources root.
class UserAgreementConfigAsset : public GloamObject<UserAgreementConfigAsset> {
 public:
  enum class Company : std::int32_t { Velmora = 0, Glintmoor = 1, Fennick = 2, Custom = 3 };

  static constexpr std::string_view kPolicyPath = "/base-policy/index.html";

  // The tracking-permission prompt texts, in this order.
  enum TrackingLanguage {
    English,
    Korean,
    Japanese,
    ChineseSimplified,
    ChineseTraditional,
    German,
    Spanish,
    French,
    kTrackingLanguageCount
  };
  using TrackingTexts = std::array<std::string, kTrackingLanguageCount>;
  static TrackingTexts DefaultTrackingTexts();

  // Ad-network application ids; read by the build, not by this package.
  std::string AndroidAppId;
  std::string IosAppId;
  Company company = Company::Velmora;
  std::string TermsOfServiceUri;
  std::string PrivacyPolicyUri;
  // Base addresses of the companies' policy sites (no trailing slash).
  std::array<std::string, 3> CompanyPolicySites = {"https://policy.velmora.invalid", "https://policy.glintmoor.invalid",
                                                   "https://policy.fennick.invalid"};
  // One set per code of VelmoraConsentLocalizationText::kLanguageCodes.
  std::map<std::string, VelmoraConsentLocalizationText, std::less<>> LocalizationTexts;
  bool KeepCustomTrackingTexts = false;
  TrackingTexts TrackingPermissionTexts = DefaultTrackingTexts();

  UserAgreementConfigAsset();

  // The set of a language code; none for a code without a set.
  const VelmoraConsentLocalizationText* FindLocalizationText(std::string_view code) const;

  // Authoring hooks: creation fills the policy addresses and resets the texts
  // to their defaults; validation also trims the application ids.
  void OnCreate() override;
  void OnValidate();
  // Sets the two policy addresses from the company; Custom leaves them as entered.
  void FillOutUri();

  // Fields "androidAppId", "iosAppId", "company", "termsOfServiceUri",
  // "privacyPolicyUri", "companyPolicySites" (array of three), "localizationTexts"
  // (object by language code), "keepCustomTrackingTexts", "trackingPermissionTexts" (array of eight).
  void ReadJson(const core::Json& json) override;

 private:
  void ResetTexts();
};

}  // namespace bc::support::user_agreement

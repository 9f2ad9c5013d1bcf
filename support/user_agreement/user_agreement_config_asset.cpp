/*
 * Supplies the agreement settings in layers: built-in defaults first, then whatever the JSON
 * replaces. The authoring hooks work separately from reading: they derive the policy addresses
 * from the company and reset the texts. Reading JSON does not run those hooks, so stored addresses
 * are taken as they are, even when the company or its site changes in the same document.
 */
#include "support/user_agreement/user_agreement_config_asset.h"

#include "platform/core/enum_names.h"
#include "platform/core/errors.h"
#include "platform/core/format.h"
#include "support/log/package_loggers.h"

namespace bc::support::user_agreement {

namespace {

std::string Trim(const std::string& text) { return std::string(core::detail::TrimBlanks(text)); }

}  // namespace

// The order must match TrackingLanguage, since the texts are found by position. The last two
// literals join into one French text, which makes eight entries.
UserAgreementConfigAsset::TrackingTexts UserAgreementConfigAsset::DefaultTrackingTexts() {
  return {"This uses device info for more personalized ads and content",
          "보다 개인화된 광고 및 콘텐츠를 위해 기기 정보를 사용합니다.",
          "これはユーザーデータをもとに、より関連性の高い広告コンテンツをお客様に提供します",
          "我们使用设备信息来提供个性化的广告和内容。",
          "我們使用設備信息來提供個性化的廣告和內容。",
          "Dies benutzt Gerätinformationen für relevantere Werbeinhalte",
          "Esto utiliza la información del dispositivo para anuncios y contenido más personalizados",
          "Cela permet d'utiliser les informations du téléphone pour afficher des contenus publicitaires plus "
          "pertinents."};
}

// This fixes the set of language keys. ReadJson() only updates entries that exist here, so a code
// outside kLanguageCodes is ignored.
UserAgreementConfigAsset::UserAgreementConfigAsset() {
  for (std::string_view code : VelmoraConsentLocalizationText::kLanguageCodes) {
    LocalizationTexts.emplace(std::string(code), VelmoraConsentLocalizationText::Default(code));
  }
}

// The pointer refers into the map, so it is valid only while this asset and that entry exist.
const VelmoraConsentLocalizationText* UserAgreementConfigAsset::FindLocalizationText(std::string_view code) const {
  auto it = LocalizationTexts.find(code);
  return it == LocalizationTexts.end() ? nullptr : &it->second;
}

void UserAgreementConfigAsset::FillOutUri() {
  const auto index = static_cast<std::int32_t>(company);
  // Custom has no entry in CompanyPolicySites, so it must leave before the range check, which
  // would reject its value of 3.
  if (company == Company::Custom) return;
  // ReadJson() casts any integer to Company, so a value such as 7 can arrive here; the check keeps
  // it from indexing past the three sites.
  if (index < 0 || index > 2) {
    throw UserAgreementVLog::Fatal(core::ArgumentOutOfRangeException(core::Format("Unexpected enum value: {0}", index)));
  }
  const std::string base = CompanyPolicySites[static_cast<std::size_t>(index)] + std::string(kPolicyPath);
  TermsOfServiceUri = base + "?category=terms-of-service";
  PrivacyPolicyUri = base + "?category=privacy-policy";
}

void UserAgreementConfigAsset::ResetTexts() {
  // Each set is asked to reset on every call; KeepCustomTrackingTexts protects only the tracking
  // texts.
  for (auto& [code, text] : LocalizationTexts) text.ResetToDefault(code);
  if (!KeepCustomTrackingTexts) TrackingPermissionTexts = DefaultTrackingTexts();
}

void UserAgreementConfigAsset::OnCreate() {
  FillOutUri();
  ResetTexts();
}

// An unexpected company throws from FillOutUri(), after the ids are trimmed but before any text is
// reset.
void UserAgreementConfigAsset::OnValidate() {
  AndroidAppId = Trim(AndroidAppId);
  IosAppId = Trim(IosAppId);
  FillOutUri();
  ResetTexts();
}

// Fields are assigned as they are read, so a wrong type partway through raises the exception with
// the earlier fields already replaced.
void UserAgreementConfigAsset::ReadJson(const core::Json& json) {
  try {
    core::ReadField(json, "androidAppId", AndroidAppId);
    core::ReadField(json, "iosAppId", IosAppId);
    // Starts from the current company, so the cast back keeps it if the read leaves the number
    // unchanged.
    std::int32_t company_value = static_cast<std::int32_t>(company);
    core::ReadField(json, "company", company_value);
    company = static_cast<Company>(company_value);
    core::ReadField(json, "termsOfServiceUri", TermsOfServiceUri);
    core::ReadField(json, "privacyPolicyUri", PrivacyPolicyUri);
    if (auto it = json.find("companyPolicySites"); it != json.end() && it->is_array()) {
      // The shorter length wins: an array of two replaces sites 0 and 1 and keeps site 2, and
      // extra elements are ignored. The tracking texts below follow the same rule.
      for (std::size_t i = 0; i < CompanyPolicySites.size() && i < it->size(); ++i) {
        CompanyPolicySites[i] = (*it)[i].get<std::string>();
      }
    }
    if (auto it = json.find("localizationTexts"); it != json.end() && it->is_object()) {
      for (auto& [code, text] : LocalizationTexts) {
        if (auto entry = it->find(code); entry != it->end()) text.ReadJson(*entry);
      }
    }
    core::ReadField(json, "keepCustomTrackingTexts", KeepCustomTrackingTexts);
    if (auto it = json.find("trackingPermissionTexts"); it != json.end() && it->is_array()) {
      for (std::size_t i = 0; i < TrackingPermissionTexts.size() && i < it->size(); ++i) {
        TrackingPermissionTexts[i] = (*it)[i].get<std::string>();
      }
    }
  } catch (const core::Json::exception& e) {
    throw UserAgreementVLog::Fatal(
        core::FormatException("UserAgreementConfigAsset has a field of the wrong type: " + std::string(e.what())));
  }
}

}  // namespace bc::support::user_agreement

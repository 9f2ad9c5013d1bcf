/*
 * Derives the agreement's language code and the region from the device culture, reading it afresh
 * on each call.
 */
#include "support/user_agreement/localization_service.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/device/device_locale.h"

namespace bc::support::user_agreement {

namespace {

std::string Lower(std::string text) {
  // The unsigned char parameter matters: tolower is undefined for negative char values.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace

std::string SystemLocalizationService::LocalizationCodeOf(const std::string& culture_name,
                                                          const std::string& two_letter_language) {
  // Case is ignored in the comparison, but the language is returned exactly as given.
  if (Lower(two_letter_language) != "zh") return two_letter_language;
  const std::string name = Lower(culture_name);
  // "zh-Hant-TW" is lowered to "zh-hant-tw" and matches "-tw"; "zh-SG" matches no mark and gives
  // "zh-cn".
  for (const char* mark : {"-tw", "-hant", "-hk"}) {
    if (name.find(mark) != std::string::npos) return "zh-tw";
  }
  return "zh-cn";
}

std::string SystemLocalizationService::GetLocalizationCode() {
  const auto culture = engine::DeviceLocale::CurrentUICulture();
  return LocalizationCodeOf(culture.Name, culture.TwoLetterISOLanguageName);
}

std::string SystemLocalizationService::GetCountryCode() { return engine::DeviceLocale::CurrentUICulture().RegionName; }

}  // namespace bc::support::user_agreement
